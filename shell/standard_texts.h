// Qt's own texts (the fields' context menu, standard buttons) in Russian,
// whatever the user's locale: the program speaks Russian throughout.
#pragma once

class QCoreApplication;

namespace vorelle {

void UseRussianStandardTexts(QCoreApplication& app);

}  // namespace vorelle
