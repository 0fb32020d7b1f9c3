#include "game/stage/register_stage_screen.h"

#include "game/stage/camera_work2.h"
#include "game/stage/card_rows.h"
#include "game/stage/play_texts.h"
#include "game/stage/stage_manager.h"
#include "game/stage/stage_number_text.h"
#include "game/stage/stage_text.h"
#include "game/stage/test_contoller.h"
#include "game/stage/tutorial_hint.h"

namespace game {

namespace {

// The camera finds what it follows itself; it has no field a scene sets.
void registerStageScreen(engine::ComponentRegistry& registry) {
    registry.add<StageManager>("StageManager")
        .field("sky1", &StageManager::sky1)
        .field("sky2", &StageManager::sky2)
        .field("sky3", &StageManager::sky3)
        .startOrder(StageManager::kStartOrder);
    registry.add<CameraWork2>("CameraWork2");
    registry.add<CardRows>("CardRows")
        .field("board", &CardRows::board)
        .field("rows", &CardRows::rows)
        .field("gap", &CardRows::gap)
        .field("padding", &CardRows::padding);
    registry.add<PlayTexts>("PlayTexts")
        .field("NextT", &PlayTexts::NextT)
        .field("RetryT", &PlayTexts::RetryT)
        .field("SkipT", &PlayTexts::SkipT)
        .field("NewSkinT", &PlayTexts::NewSkinT)
        .field("GiftT", &PlayTexts::GiftT)
        .field("CoinT", &PlayTexts::CoinT);
    registry.add<StageText>("StageText")
        .field("S1T", &StageText::S1T)
        .field("S2T", &StageText::S2T)
        .field("S3T", &StageText::S3T);
    registry.add<StageNumberText>("StageNumberText").field("StageT", &StageNumberText::StageT);
    registry.add<TutorialHint>("TutorialHint")
        .field("boxes", &TutorialHint::boxes)
        .field("marks", &TutorialHint::marks)
        .field("wolf", &TutorialHint::wolf)
        .field("stick", &TutorialHint::stick)
        .field("runSeconds", &TutorialHint::runSeconds)
        .field("clearDistance", &TutorialHint::clearDistance);
}

}  // namespace

void registerStageScreenClasses(engine::ComponentRegistry& registry) {
    registerStageScreen(registry);
    registry.add<TestContoller>("TestContoller")
        .field("playerSpeed", &TestContoller::playerSpeed)
        .field("jumpHeight", &TestContoller::jumpHeight)
        .field("CoinT", &TestContoller::CoinT)
        .field("ClearFail", &TestContoller::ClearFail)
        .field("Clear", &TestContoller::Clear)
        .field("Fail", &TestContoller::Fail)
        .field("rotateSpeed", &TestContoller::rotateSpeed)
        .field("NewSkin", &TestContoller::NewSkin)
        .field("Gift", &TestContoller::Gift)
        .field("Like", &TestContoller::Like)
        .field("OnClosedAd", &TestContoller::OnClosedAd)
        .field("adUnitId", &TestContoller::adUnitId)
        .operation("GameOver", &TestContoller::GameOver)
        .operation("OnClickNext", &TestContoller::OnClickNext)
        .operation("Yes", &TestContoller::Yes)
        .operation("No", &TestContoller::No)
        .operation("RequestReview", &TestContoller::RequestReview)
        .operation("RequestInterstitial", &TestContoller::RequestInterstitial);
}

}  // namespace game
