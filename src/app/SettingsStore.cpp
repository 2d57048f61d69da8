#include "SettingsStore.h"
#include "FileIo.h"
#include "IniFile.h"
#include "TextCodec.h"

#include <QDir>
#include <QStandardPaths>

namespace vorlen {

SettingsStore::SettingsStore(std::string folder) : m_folder(std::move(folder)) {}

std::string SettingsStore::path() const
{
    std::string folder = m_folder;
    if (folder.empty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation).toStdString();
    if (folder.empty() || folder.back() != '/')
        folder += '/';
    return folder + "Vorlen.ini";
}

std::string SettingsStore::load(std::string_view key) const
{
    std::string bytes;
    if (!readWholeFile(path(), bytes))
        return {};
    const auto value = IniFile::parse(bytes).value(kSection, key);
    return value ? cp936ToUtf8(*value) : std::string();
}

bool SettingsStore::has(std::string_view key) const
{
    std::string bytes;
    return readWholeFile(path(), bytes) && IniFile::parse(bytes).value(kSection, key).has_value();
}

Status SettingsStore::save(std::string_view key, std::string_view value)
{
    std::lock_guard lock(m_mutex);
    const std::string file = path();
    QDir().mkpath(QString::fromStdString(file.substr(0, file.rfind('/'))));
    std::string bytes;
    (void)readWholeFile(file, bytes); // a missing file starts empty
    IniFile ini = IniFile::parse(bytes);
    ini.setValue(kSection, key, utf8ToCp936(value));
    Status status = writeFileAtomically(file, ini.serialize());
    if (status) {
        m_failureReported = false;
    } else if (!m_failureReported && m_reporter) {
        m_failureReported = true;
        m_reporter(status.message);
    }
    return status;
}

void SettingsStore::setFailureReporter(std::function<void(const std::string&)> reporter)
{
    std::lock_guard lock(m_mutex);
    m_reporter = std::move(reporter);
}

} // namespace vorlen
