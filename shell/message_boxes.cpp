/*
 * Shows modal boxes centred on the primary screen, with their text first made wrappable. The
 * presenter only picks the icon and caption and passes its owner, which stays null until SetOwner
 * is called.
 */
#include "message_boxes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include "build_settings.h"
#include "form/form_host.h"
#include "placement.h"

namespace vorelle {
namespace {

constexpr int kLongestRun = 60;  // characters without a break on one line

void ShowCentred(QWidget* owner, QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, WrappableText(text, kLongestRun), QMessageBox::Ok, owner);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  // A screen reader reads the text as it is, without the break marks.
  if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) label->setAccessibleName(text);
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) box.move(CentreOnScreen(screen->size(), box.size()));
  box.exec();
}

}  // namespace

QString WrappableText(const QString& text, int run) {
  QString out;
  // At most one mark is added per run characters, so this reserve covers the whole output.
  out.reserve(text.size() + text.size() / run);
  int since_break = 0;
  for (QChar c : text) {
    if (c.isSpace())
      since_break = 0;
    else if (++since_break > run) {
      out += QChar(0x200B);
      since_break = 1;
    }
    out += c;
  }
  return out;
}

void MessageBoxPresenter::Information(const QString& text) {
  ShowCentred(owner_, QMessageBox::Information, QString::fromUtf8(kInformationCaption), text);
}

void MessageBoxPresenter::Error(const QString& text) {
  ShowCentred(owner_, QMessageBox::Critical, QString::fromUtf8(settings::kApplicationTitle), text);
}

}  // namespace vorelle
