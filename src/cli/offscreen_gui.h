#pragma once
// The drawing commands need a Qt Gui application (fonts); no display is needed. The other
// commands never construct one.
#include <QGuiApplication>

namespace vexto::cli {

class OffscreenGui {
public:
    OffscreenGui();

private:
    static int& prepare(int& argc);
    int argc_ = 1;
    char name_[10] = "vexto-cli";
    char* argv_[2] = {name_, nullptr};
    QGuiApplication app_;
};

}  // namespace vexto::cli
