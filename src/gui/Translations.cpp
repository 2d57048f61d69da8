#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace vorlen {

bool Translations::install(Language language)
{
    const bool chinese = language == Language::Chinese;
    const QString name = chinese ? QStringLiteral("vorlen_zh_CN") : QStringLiteral("vorlen_en");
    const bool loaded = m_ours.load(name, QStringLiteral(":/i18n"));
    if (loaded)
        QCoreApplication::installTranslator(&m_ours);
    // Qt's own texts are English at the source; only Chinese needs its catalogue.
    if (chinese && m_qt.load(QStringLiteral("qtbase_zh_CN"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&m_qt);
    return loaded;
}

} // namespace vorlen
