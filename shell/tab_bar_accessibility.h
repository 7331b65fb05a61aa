// A tab bar as a screen reader should read it: its tabs are its children;
// the current tab is selected, and focused only while the bar itself has
// the focus, so that a reader never hears two controls focused at once;
// pressed, a tab shows its page as a click does.
#pragma once

class QAccessibleInterface;
class QTabBar;

namespace vorelle {

// The accessible interface of `bar`, for the accessibility factory.
QAccessibleInterface* NewTabBarAccessible(QTabBar* bar);

// The focus arriving on `bar` is heard as the focus on its current tab.
void HearTabBarFocusAsTab(QTabBar& bar);

}  // namespace vorelle
