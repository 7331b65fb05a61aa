#include "form_style.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QVariant>
#include <QWidget>

#include "accessibility.h"

// Outside any namespace, as the resource initialiser needs.
static void InitResourcesOnce() { Q_INIT_RESOURCE(resources); }

namespace vorelle {
namespace {

constexpr const char* kFamily = "MS Sans Serif";

void ApplyFont(QWidget* widget) {
  const QVariant height = widget->property("fontPixelHeight");
  if (!height.isValid()) return;
  const QString family = widget->property("fontFamily").toString();
  QFont font(family.isEmpty() ? QString::fromLatin1(kFamily) : family);
  font.setPixelSize(height.toInt());
  font.setBold(widget->property("fontBold").toBool());
  font.setItalic(widget->property("fontItalic").toBool());
  font.setUnderline(widget->property("fontUnderline").toBool());
  widget->setFont(font);
  const QString colour = widget->property("textColor").toString();
  if (!colour.isEmpty()) {
    // A fixed text colour stands on a fixed background: the classic face
    // and white fields, so that a dark system palette cannot hide it.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, QColor(colour));
    palette.setColor(QPalette::Text, QColor(colour));
    palette.setColor(QPalette::Window, QColor(0xd4, 0xd0, 0xc8));
    palette.setColor(QPalette::Base, Qt::white);
    widget->setPalette(palette);
  }
}

void ApplyBackground(QWidget* widget) {
  const QString kind = widget->property("background").toString();
  if (kind.isEmpty()) return;
  QPalette palette = widget->palette();
  if (kind == QLatin1String("light3d")) {
    palette.setColor(QPalette::Window, palette.color(QPalette::Button).lighter(104));
  } else if (kind == QLatin1String("toolbarGradient")) {
    QLinearGradient gradient(0, 0, 0, widget->height());
    gradient.setColorAt(0, palette.color(QPalette::Light));
    gradient.setColorAt(1, palette.color(QPalette::Button));
    palette.setBrush(QPalette::Window, gradient);
  } else {
    palette.setColor(QPalette::Window, palette.color(QPalette::Button));
  }
  widget->setPalette(palette);
  widget->setAutoFillBackground(true);
}

}  // namespace

void SetUpLook() {
  InitShellResources();
  UseClassicStyle();
  RegisterFontSubstitutes();
  InstallAccessibility();
  // Every window, the boxes included, shows the program's icon.
  QApplication::setWindowIcon(ProgramIcon());
}

void InitShellResources() { InitResourcesOnce(); }

// Kept as raw pixels: decoding a PNG would load every image plugin at start.
QIcon ProgramIcon() {
  constexpr int kSide = 48;
  QFile file(QStringLiteral(":/vorelle/icon-48.rgba"));
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray pixels = file.readAll();
  if (pixels.size() != static_cast<qsizetype>(kSide) * kSide * 4) return {};
  const QImage image(reinterpret_cast<const uchar*>(pixels.constData()), kSide, kSide, QImage::Format_RGBA8888);
  return QIcon(QPixmap::fromImage(image.copy()));
}

void UseFixedDialogFrame(QWidget& window) {
  window.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  window.setFixedSize(window.size());
  window.setWindowIcon(ProgramIcon());
}

void UseClassicStyle() { QApplication::setStyle(QStringLiteral("Windows")); }

void RegisterFontSubstitutes() {
  for (const char* family : {kFamily, "Tahoma"})
    QFont::insertSubstitutions(QString::fromLatin1(family),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

void ApplyFormStyle(QWidget* form) {
  ApplyFont(form);
  ApplyBackground(form);
  for (QWidget* widget : form->findChildren<QWidget*>()) {
    ApplyFont(widget);
    ApplyBackground(widget);
    // Captions are plain text, shown with their blanks; one-line labels fit
    // their text, wrapping ones and pictures keep their frame.
    auto* label = qobject_cast<QLabel*>(widget);
    if (label != nullptr && !label->property("picture").toBool()) {
      label->setTextFormat(Qt::PlainText);
      if (!label->wordWrap()) label->adjustSize();
    }
  }
}

}  // namespace vorelle
