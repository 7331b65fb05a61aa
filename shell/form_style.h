// What the form description marks but Qt Designer files cannot say: font
// heights in pixels and the system colours of some frames. Applied once,
// right after a form is built from its description.
#pragma once

class QIcon;
class QWidget;

namespace vorelle {

// The classic look the forms were laid out for; it also draws every frame
// with lines, so no image plugin is loaded to paint the window.
void UseClassicStyle();

// The font family the forms ask for, and the free font that stands in for
// it where it is missing (same pixel heights, with Cyrillic).
void RegisterFontSubstitutes();

// Everything the forms need before the first one is built: the pictures
// compiled into the program, the classic style and the font stand-ins.
void SetUpLook();

// Registers the pictures compiled into the program (icon, About picture).
void InitShellResources();

// The program's icon for the title bar.
QIcon ProgramIcon();

// The frame every window of the program has: fixed at its form's size, a
// title with the system menu and the close box only, the program's icon.
void UseFixedDialogFrame(QWidget& window);

// Reads the dynamic properties fontFamily, fontPixelHeight, fontBold,
// fontItalic, fontUnderline, textColor and background of the form and every
// widget in it.
void ApplyFormStyle(QWidget* form);

}  // namespace vorelle
