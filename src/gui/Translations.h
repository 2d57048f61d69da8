#pragma once
#include "app/Language.h"

#include <QTranslator>

namespace vorlen {

// The window's texts in one language: ours from the translations built into the program,
// and Qt's own (standard buttons, file dialogs) from the system's Qt translations. Lives as
// long as the application; install once, before the first window is made.
class Translations {
public:
    // False when our translation for the language is missing from the build; the source
    // texts (Chinese) then show.
    bool install(Language language);

private:
    QTranslator m_ours;
    QTranslator m_qt;
};

} // namespace vorlen
