/*
 * Stacks two arrow buttons that keep no value themselves: a click goes through the sink to the
 * model window, which applies the step.
 */
#include "platform/ui/qt/spin_arrows.h"

#include <QToolButton>
#include <QVBoxLayout>

#include "platform/ui/up_down.h"

namespace ui::qt {

SpinArrows::SpinArrows(Handle handle, InputSink& sink, QWidget* parent) : QWidget(parent) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  for (const int step : {+1, -1}) {
    auto* arrow = new QToolButton(this);
    arrow->setArrowType(step > 0 ? Qt::UpArrow : Qt::DownArrow);
    // A click leaves the keyboard focus where it was.
    arrow->setFocusPolicy(Qt::NoFocus);
    // With their size hints ignored, the arrows share whatever height the control gets, such as 10
    // pixels each out of 20.
    arrow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    layout->addWidget(arrow);
    QObject::connect(arrow, &QToolButton::clicked, this, [&sink, handle, step] {
      sink.Deliver(handle, [step](Window& window) {
        if (auto* spin = dynamic_cast<UpDown*>(&window)) spin->UserSpin(step);
      });
    });
  }
}

}  // namespace ui::qt
