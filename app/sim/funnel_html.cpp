// The funnel report as one self-contained page: tables and inline SVG
// charts, no scripts and nothing fetched. Every text from outside (the
// title names a folder) is escaped.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "app/sim/funnel_report.h"

namespace sim {

namespace {

// Quotes are replaced too, because the result also goes into attributes such as `aria-label`. One
// pass over the input means that the "&" of a replacement is not escaped again, and the bytes of
// UTF-8 characters go through unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            case '\'': out += "&#39;"; break;
            default: out += c;
        }
    }
    return out;
}

// One decimal for coordinates and percentages alike: 12.34 becomes "12.3".
std::string num(double value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

// SVG's y grows downwards, so `y` is the upper edge and a bar standing on a base line needs its
// height subtracted first. The inner title shows as a tooltip. `colour` is inserted as it is and
// has to be a literal from the code.
std::string rect(double x, double y, double w, double h, const char* colour, const std::string& tip) {
    return "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) +
           "\" fill=\"" + colour + "\"><title>" + escaped(tip) + "</title></rect>";
}

// `anchor` says which part of the text lies at `x`: its start, middle or end. `y` is the base line
// of the letters, not their top.
std::string label(double x, double y, const std::string& text, const char* anchor = "middle") {
    return "<text x=\"" + num(x) + "\" y=\"" + num(y) + "\" text-anchor=\"" + anchor + "\">" + escaped(text) +
           "</text>";
}

// A stage as the game shows it, from 1 (the -1 of advert events met before any start stays).
std::string axis(int n) { return std::to_string(static_cast<long long>(n) + (n >= 0 ? 1 : 0)); }
std::string shown(int n) { return "stage " + axis(n); }

// Shared by both stage charts, whose bars stand on the line y = 220 (`kTop` + `kChartHeight`).
constexpr double kChartHeight = 200;
constexpr double kTop = 20;
constexpr double kLeft = 40;

// Leaves the element open; each chart appends the closing tag itself.
std::string svgOpen(double width, double height, const std::string& name) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(width) + "\" height=\"" + num(height) +
           "\" role=\"img\" aria-label=\"" + escaped(name) + "\">";
}

// Starts and clears side by side for every stage: where players stop.
std::string funnelChart(const std::map<int, StageFigures>& stages) {
    int most = 1;
    for (const auto& [n, s] : stages) most = std::max({most, s.starts, s.clears});
    const double slot = 28;
    std::string svg = svgOpen(kLeft + slot * static_cast<double>(stages.size()) + 10, kChartHeight + 50, "funnel");
    svg += label(kLeft - 4, kTop + 4, std::to_string(most), "end") + label(kLeft - 4, kTop + kChartHeight, "0", "end");
    double x = kLeft;
    for (const auto& [n, s] : stages) {
        const double hs = kChartHeight * s.starts / most, hc = kChartHeight * s.clears / most;
        svg += rect(x + 2, kTop + kChartHeight - hs, 11, hs, "#7a9cc6", shown(n) + ": " +
                    std::to_string(s.starts) + " starts");
        svg += rect(x + 13, kTop + kChartHeight - hc, 11, hc, "#5cae6b", shown(n) + ": " +
                    std::to_string(s.clears) + " clears");
        svg += label(x + 13, kTop + kChartHeight + 16, axis(n));
        x += slot;
    }
    return svg + "</svg>";
}

std::string clearRateChart(const std::map<int, StageFigures>& stages) {
    const double slot = 22;
    std::string svg = svgOpen(kLeft + slot * static_cast<double>(stages.size()) + 10, kChartHeight + 50, "clear rate");
    svg += label(kLeft - 4, kTop + 4, "100%", "end") + label(kLeft - 4, kTop + kChartHeight, "0%", "end");
    double x = kLeft;
    for (const auto& [n, s] : stages) {
        const double h = kChartHeight * s.clearRate();
        svg += rect(x + 3, kTop + kChartHeight - h, slot - 6, h, "#d9a441",
                    shown(n) + ": " + num(100 * s.clearRate()) + "% cleared");
        svg += label(x + slot / 2, kTop + kChartHeight + 16, axis(n));
        x += slot;
    }
    return svg + "</svg>";
}

// Simulated players' first-try clear rate per stage, a line for each skill profile.
std::string profileChart(const std::map<std::string, std::map<int, StageFigures>>& profiles) {
    static constexpr const char* kColours[] = {"#3b7dd8", "#d9a441", "#c65f5f", "#5cae6b", "#8a5cc6"};
    std::map<int, int> columns;  // stage -> column
    for (const auto& [profile, stages] : profiles)
        for (const auto& [n, s] : stages)
            if (s.playersStarted > 0) columns.emplace(n, 0);
    int column = 0;
    for (auto& [n, c] : columns) c = column++;
    const double slot = 22;
    std::string svg = svgOpen(kLeft + slot * static_cast<double>(columns.size()) + 120, kChartHeight + 50,
                              "first-try clear rate by profile");
    svg += label(kLeft - 4, kTop + 4, "100%", "end") + label(kLeft - 4, kTop + kChartHeight, "0%", "end");
    for (const auto& [n, c] : columns) svg += label(kLeft + slot * (c + 0.5), kTop + kChartHeight + 16, axis(n));
    std::size_t line = 0;
    for (const auto& [profile, stages] : profiles) {
        const char* colour = kColours[line % std::size(kColours)];
        std::string points;
        for (const auto& [n, s] : stages) {
            if (s.playersStarted == 0) continue;
            const double x = kLeft + slot * (columns[n] + 0.5), y = kTop + kChartHeight * (1 - s.firstTryRate());
            points += num(x) + "," + num(y) + " ";
            svg += "<circle cx=\"" + num(x) + "\" cy=\"" + num(y) + "\" r=\"3\" fill=\"" + colour + "\"><title>" +
                   escaped(profile + ", " + shown(n) + ": " + num(100 * s.firstTryRate()) + "% at the first try (" +
                           std::to_string(s.firstTry) + " of " + std::to_string(s.playersStarted) + ")") +
                   "</title></circle>";
        }
        svg += "<polyline fill=\"none\" stroke=\"" + std::string(colour) + "\" points=\"" + points + "\"/>";
        svg += label(kLeft + slot * static_cast<double>(columns.size()) + 10, kTop + 14 + 16 * static_cast<double>(line),
                     profile, "start");
        svg += rect(kLeft + slot * static_cast<double>(columns.size()), kTop + 6 + 16 * static_cast<double>(line), 8, 8,
                    colour, profile);
        ++line;
    }
    return svg + "</svg>";
}

// `flow` points into the `CoinFlows` given to `coinChart`, so a bar must not outlive that
// argument.
struct FlowBar {
    std::string name;
    const CoinFlow* flow;
    const char* colour;
};

// One bar per flow, its length the flow's events: the coins a clear banks are
// not in the log, so bars of coins alone left most flows (and a log of stage
// play alone, all of them) without a bar. The label says the coins where known.
std::string coinChart(const CoinFlows& c) {
    const std::vector<FlowBar> bars = {
        {"stage clears", &c.stageClears, "#5cae6b"}, {"triple coins", &c.tripleCoins, "#5cae6b"},
        {"hunts", &c.hunts, "#5cae6b"},              {"coin rewards", &c.rewards, "#5cae6b"},
        {"daily", &c.daily, "#5cae6b"},              {"wolves (spent)", &c.wolves, "#c65f5f"},
        {"levels (spent)", &c.levels, "#c65f5f"}};
    std::int64_t most = 1;
    for (const FlowBar& bar : bars) most = std::max<std::int64_t>(most, bar.flow->events);
    const double left = 130, width = 400, row = 24;
    std::string svg = svgOpen(left + width + 160, row * static_cast<double>(bars.size()) + 10, "coin flow");
    double y = 5;
    for (const FlowBar& bar : bars) {
        const CoinFlow& f = *bar.flow;
        const double w = width * static_cast<double>(f.events) / static_cast<double>(most);
        const std::string value = std::to_string(f.events) + " events, " +
                                  (f.amountKnown ? std::to_string(f.coins) + " coins" : "coins not in the log");
        svg += label(left - 6, y + 15, bar.name, "end");
        svg += rect(left, y + 3, w, row - 6, bar.colour, bar.name + ": " + value);
        svg += label(left + w + 6, y + 15, value, "start");
        y += row;
    }
    return svg + "</svg>";
}

std::string stageTable(const std::map<int, StageFigures>& stages) {
    std::string html = "<table><tr><th>stage</th><th>starts</th><th>clears</th><th>failures</th><th>retries</th>"
                       "<th>skips watched</th><th>skips not loaded</th><th>triple coins</th><th>special offers</th>"
                       "<th>clear rate</th><th>median attempts</th></tr>";
    for (const auto& [n, s] : stages) {
        html += "<tr><td>" + axis(n) + "</td>";
        for (int value : {s.starts, s.clears, s.failures, s.retries, s.skipsWatched, s.skipsNotLoaded,
                          s.tripleCoins, s.specialOffers})
            html += "<td>" + std::to_string(value) + "</td>";
        html += "<td>" + num(100 * s.clearRate()) + "%</td><td>" + num(s.medianAttempts()) + "</td></tr>";
    }
    return html + "</table>";
}

std::string playerTable(const std::map<int, StageFigures>& stages, int templates, bool hunts) {
    std::string html = "<table><tr><th></th><th>players reached</th><th>started</th><th>cleared</th>"
                       "<th>cleared at the first try</th><th>gave up</th><th>median attempts to clear</th></tr>";
    for (const auto& [n, s] : stages) {
        if (s.reached == 0 && s.playersStarted == 0) continue;
        html += "<tr><td>" + escaped(hunts ? huntLabel(n) : stageLabel(n, templates)) + "</td>";
        for (int value : {s.reached, s.playersStarted, s.playersCleared, s.firstTry, s.gaveUp})
            html += "<td>" + std::to_string(value) + "</td>";
        html += "<td>" + num(s.attemptsToFirstClear.median()) + "</td></tr>";
    }
    return html + "</table>";
}

}  // namespace

std::string formatFunnelHtml(const FunnelReport& report, const std::string& title) {
    std::string html =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>" + escaped(title) +
        "</title><style>body{font-family:sans-serif;margin:2em}table{border-collapse:collapse}"
        "td,th{border:1px solid #ccc;padding:2px 8px;text-align:right}svg text{font-size:11px}</style>"
        "</head><body>\n<h1>" + escaped(title) + "</h1>\n<p>" + std::to_string(report.players) + " players, " +
        std::to_string(report.events) + " events</p>\n";
    html += "<h2>Players per stage</h2>\n" + playerTable(report.stages, report.templates, false) + "\n";
    html += "<h2>Players per hunting stage</h2>\n" + playerTable(report.hunts, report.templates, true) + "\n";
    html += "<h2>Funnel: starts (blue) and clears (green) per stage</h2>\n" + funnelChart(report.stages) + "\n";
    html += "<h2>Clear rate per stage</h2>\n" + clearRateChart(report.stages) + "\n";
    if (!report.profiles.empty())
        html += "<h2>Simulated players: first-try clear rate per stage by profile</h2>\n" +
                profileChart(report.profiles) + "\n";
    html += "<h2>Coin flow</h2>\n" + coinChart(report.coins) + "\n";
    html += "<h2>Stages</h2>\n" + stageTable(report.stages) + "\n";
    html += "<h2>Hunting stages</h2>\n" + stageTable(report.hunts) + "\n";
    html += "<h2>Other events</h2>\n<table><tr><th>event</th><th>count</th></tr>";
    for (const auto& [name, count] : report.otherNames)
        html += "<tr><td>" + escaped(name) + "</td><td>" + std::to_string(count) + "</td></tr>";
    html += "</table>\n<h2>What the events cannot tell</h2>\n<ul>";
    for (const std::string& note : report.notes) html += "<li>" + escaped(note) + "</li>";
    return html + "</ul>\n</body></html>\n";
}

}  // namespace sim
