#include "about_window.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>
#include <QScreen>

#include "about_text.h"
#include "accessibility.h"
#include "form_style.h"
#include "placement.h"
#include "shell_handoff.h"
#include "ui_about.h"

namespace vorelle {

TAbout::TAbout(ShellHandOff& hand_off, QWidget* parent)
    : QDialog(parent), ui_(std::make_unique<Ui::About>()), hand_off_(hand_off) {
  ui_->setupUi(this);
  UseFixedDialogFrame(*this);

  const AboutLabels labels = BuiltAboutLabels();
  ui_->Label1->setText(QString::fromStdString(labels.web));
  ui_->Label2->setText(QString::fromStdString(labels.mail));
  ui_->Label4->setText(QString::fromStdString(labels.payment1));
  ui_->Label5->setText(QString::fromStdString(labels.payment2));
  ApplyFormStyle(this);
  connect(LinkLabel::Attach(*ui_->Label1), &LinkLabel::activated, this, &TAbout::Label1Click);
  connect(LinkLabel::Attach(*ui_->Label2), &LinkLabel::activated, this, &TAbout::Label2Click);
  connect(ui_->Button1, &QPushButton::clicked, this, &TAbout::Button1Click);

  if (const QScreen* screen = QGuiApplication::primaryScreen())
    move(CentreOnScreen(screen->size(), frameGeometry().size()));
  ui_->Memo1->clear();
  for (const QString& line : AboutLines()) ui_->Memo1->appendPlainText(line);
  ui_->Memo1->moveCursor(QTextCursor::Start);
  ui_->Button1->setFocus(Qt::OtherFocusReason);
}

TAbout::~TAbout() = default;

void TAbout::ShowCentredOn(const QWidget& owner) {
  // Before its first showing this window's frame is not known yet; it is
  // the same kind of frame as the owner's, whose size is known.
  const QRect outer = owner.frameGeometry();
  const QSize frame = outer.size() - owner.size();
  move(CentreOn(outer.topLeft(), outer.size(), size() + frame));
  exec();
}

// The picture is decoded on the first showing, not at start.
void TAbout::showEvent(QShowEvent* event) {
  if (ui_->Image1->pixmap().isNull()) ui_->Image1->setPixmap(QPixmap(QStringLiteral(":/vorelle/about.jpg")));
  QDialog::showEvent(event);
}

void TAbout::Button1Click() { accept(); }

// The caption itself: the hand-off trims it as it trims any text it is given.
void TAbout::Label1Click() { hand_off_.Execute(ui_->Label1->text()); }

void TAbout::Label2Click() { hand_off_.Execute(QString::fromStdString(BuiltAboutLabels().mail_target)); }

}  // namespace vorelle
