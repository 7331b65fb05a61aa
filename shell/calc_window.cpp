#include "calc_window.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QToolButton>

#include "about_window.h"
#include "build_settings.h"
#include "form_binding.h"
#include "form_style.h"
#include "message_boxes.h"
#include "placement.h"
#include "shaping_window.h"
#include "ui_calc.h"

namespace vorelle {

CalcWindow::CalcWindow(BoxPresenter& boxes, ShellHandOff& hand_off, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::Calc>()), boxes_(boxes), host_(boxes), calc_(host_), hand_off_(hand_off) {
  ui_->setupUi(this);
  ApplyFormStyle(this);
  UseFixedDialogFrame(*this);

  auto* panel = new QLabel(QString::fromUtf8(settings::kMakerLine), ui_->StatusBar1);
  panel->setAlignment(Qt::AlignCenter);
  ui_->StatusBar1->addWidget(panel, 1);

  connect(ui_->ToolButton2, &QToolButton::clicked, this, &CalcWindow::ToolButton2Click);

  binding_ = new FormBinding(calc_, *this);
  host_.Attach(*binding_);
  calc_.open_shaping = [this] { OpenShaping(); };
  // The tool bar by keyboard: F1 for the About window, F2 for shaping.
  auto* about_key = new QShortcut(QKeySequence(Qt::Key_F1), this);
  connect(about_key, &QShortcut::activated, this, &CalcWindow::ToolButton2Click);
  auto* shaping_key = new QShortcut(QKeySequence(Qt::Key_F2), this);
  connect(shaping_key, &QShortcut::activated, this, [this] {
    calc_.FunctionKey(2);
    Sync();
  });
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentreOnScreen(screen->size(), frameGeometry().size()));
  Sync();
}

CalcWindow::~CalcWindow() = default;

void CalcWindow::Sync() { binding_->Sync(); }

void CalcWindow::ToolButton2Click() {
  if (!about_) about_ = std::make_unique<TAbout>(hand_off_, this);
  about_->ShowCentredOn(*this);
}

void CalcWindow::OpenShaping() {
  if (!shaping_) shaping_ = std::make_unique<ShapingWindow>(boxes_, this);
  shaping_->ShowCentredOn(*this);
}

}  // namespace vorelle
