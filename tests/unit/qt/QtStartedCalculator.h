// The fixture of the Qt widget tests: the calculator on its Qt window, made and started as the
// program makes and starts it, with a host relay whose keystroke library records what it is
// handed.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPoint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "../TestSupport.h"
#include "QtCalculatorWindow.h"
#include "QtMonitorSource.h"
#include "QtSettingsStore.h"
#include "app/CalculatorApp.h"
#include "engine/KeyNames.h"

namespace zorva::qt {

class QtStartedCalculator : public testing::Test {
protected:
    void Start(const char16_t* commandLine) {
        const ViewSource view = [this](CalculatorWindow& logic) -> CalculatorView& {
            return window_.emplace(logic);
        };
        app_ = std::make_unique<CalculatorApp>(
            PlatformPorts{host_.relay, settings_, monitors_, view, 2057, u'.'});
        ASSERT_TRUE(app_->Start(commandLine));
        QCoreApplication::processEvents();
    }
    ~QtStartedCalculator() override { QCoreApplication::processEvents(); }

    // The window, made for the calculator's window logic as the calculator starts.
    QtCalculatorWindow& View() { return *window_; }
    const QtCalculatorWindow& View() const { return *window_; }
    // The middle of a key of the keypad shown, in face pixels.
    QPoint KeyCentre(const char* name) const {
        const int index = KeyIndexByName(app_->CalcType(), name);
        EXPECT_GE(index, 0) << name;
        const Point middle = app_->Window().KeyRect(index).Middle();
        return {middle.x, middle.y};
    }

    test::FakeHost host_{false};  // opened by the start
    QtSettingsStore settings_;
    QtMonitorSource monitors_;
    std::optional<QtCalculatorWindow> window_;
    std::unique_ptr<CalculatorApp> app_;
};

}  // namespace zorva::qt
