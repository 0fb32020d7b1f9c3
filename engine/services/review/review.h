// The app store's in-app review flow as the game sees it. A client asks the
// store for a review flow; the request completes with an error code and, on
// success, a review-information token; launching the flow with that token
// completes when the store's dialog is done, with nothing the game reads.
// Both complete asynchronously, on the main thread between frames. Whether
// the dialog actually appears is the store's decision.
#pragma once

#include <memory>
#include <string>

#include "engine/routines/routines.h"

namespace engine {

enum class ReviewError { None, StoreNotFound, InvalidRequest, Internal };

// Opaque to the game: handed from a completed request to a launch.
struct ReviewInfo {
    std::string token;
};

// The result fields are filled in before the operation is marked done.
struct ReviewFlowRequest : AsyncOperation {
    ReviewError error = ReviewError::None;
    ReviewInfo reviewInfo;  // set only when error is None
};

struct ReviewFlowLaunch : AsyncOperation {};

class ReviewClient {
public:
    virtual ~ReviewClient() = default;
    virtual std::shared_ptr<ReviewFlowRequest> requestReviewFlow() = 0;
    virtual std::shared_ptr<ReviewFlowLaunch> launchReviewFlow(const ReviewInfo& info) = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;
    // A new, independent client; it must not outlive the service.
    virtual std::unique_ptr<ReviewClient> createClient() = 0;
};

}  // namespace engine
