#pragma once

#include "ui/app/services.h"

#include <QUrl>

#include <chrono>
#include <vector>

namespace kalmoren::test_support {

// The desktop as the tests and the screenshots see it: beeps, exits and
// browser launches are counted, not done, and today is a fixed date.
class FakeServices final : public ui::Services {
public:
    int beeps = 0;
    int quits = 0;
    std::vector<QUrl> openedUrls;
    bool browserStarts = true;
    std::chrono::year_month_day fixedToday{std::chrono::year{2024} / 5 / 17};

    void beep() override { ++beeps; }
    void quit() override { ++quits; }
    bool openUrl(const QUrl& url) override
    {
        openedUrls.push_back(url);
        return browserStarts;
    }
    std::chrono::year_month_day today() const override { return fixedToday; }
};

} // namespace kalmoren::test_support
