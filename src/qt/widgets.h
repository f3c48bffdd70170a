#pragma once
// The few widget classes QtUi needs beyond stock Qt: surfaces that paint a colour and a
// picture, widgets that hand their mouse events to the Ui, and the window of a form.
#include <QCloseEvent>
#include <QColor>
#include <QMouseEvent>
#include <QPixmap>
#include <QWidget>
#include <functional>

#include "qt/qt_ui.h"

namespace vantor::qt {

// Hands mouse presses, releases and double clicks to the Ui instead of the stock handling.
template <class Base>
class MouseWidget : public Base {
public:
    using Base::Base;
    std::function<void(MousePhase, QMouseEvent*)> onMouse;

protected:
    void mousePressEvent(QMouseEvent* e) override { Hand(MousePhase::Press, e); }
    void mouseReleaseEvent(QMouseEvent* e) override { Hand(MousePhase::Release, e); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { Hand(MousePhase::DoubleClick, e); }

private:
    void Hand(MousePhase phase, QMouseEvent* e) {
        if (!onMouse) {
            e->ignore();
            return;
        }
        e->accept();
        onMouse(phase, e);
    }
};

// A form's client area, a picture box or an image: a colour (unless transparent), a picture
// at its natural size or stretched, and an optional thin border.
class Surface : public MouseWidget<QWidget> {
public:
    explicit Surface(QWidget* parent) : MouseWidget<QWidget>(parent) {}
    QColor back = Qt::black;
    bool opaque = true;
    QPixmap picture;
    bool stretch = false;
    bool border = false;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The window of a form. Its close box asks the Ui; the window never closes by itself.
class FormWindow : public QWidget {
public:
    FormWindow() : QWidget(nullptr, Qt::Window) {}
    std::function<void()> onCloseBox;

protected:
    void closeEvent(QCloseEvent* e) override {
        e->ignore();
        if (onCloseBox) onCloseBox();
    }
};

}  // namespace vantor::qt
