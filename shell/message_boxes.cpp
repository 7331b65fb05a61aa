#include "message_boxes.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "build_settings.h"
#include "placement.h"

namespace vorelle {
namespace {

void ShowCentred(QMessageBox::Icon icon, const QString& caption, const QString& text) {
  QMessageBox box(icon, caption, text, QMessageBox::Ok);
  box.setWindowModality(Qt::ApplicationModal);
  box.setTextFormat(Qt::PlainText);
  box.adjustSize();
  if (const QScreen* screen = QGuiApplication::primaryScreen())
    box.move(CentreOnScreen(screen->size(), box.size()));
  box.exec();
}

}  // namespace

void MessageBoxPresenter::Information(const QString& text) {
  ShowCentred(QMessageBox::Information, QStringLiteral("Information"), text);
}

void MessageBoxPresenter::Error(const QString& text) {
  ShowCentred(QMessageBox::Critical, QString::fromUtf8(settings::kApplicationTitle), text);
}

}  // namespace vorelle
