#include "SettingsStore.h"
#include "FileIo.h"
#include "FileReader.h"
#include "platform/TextCodec.h"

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

void SettingsStore::readOnce(const std::string& file) const
{
    if (m_readPath == file)
        return;
    m_readPath = file;
    m_unreadable.clear();
    m_missing = false;
    FileReader reader;
    std::string bytes;
    Status read = reader.open(file, FileKind::Settings);
    if (read)
        read = reader.readAll(bytes);
    // A missing file is a first start: it reads as empty and the first save creates it.
    if (!read && !reader.missing())
        m_unreadable = read.message;
    m_missing = !read && reader.missing();
    m_document = IniFile::parse(bytes);
}

std::string SettingsStore::load(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    readOnce(path());
    const auto value = m_document.value(kSection, key);
    return value ? cp936ToUtf8(*value) : std::string();
}

bool SettingsStore::has(std::string_view key) const
{
    std::lock_guard lock(m_mutex);
    readOnce(path());
    return m_document.value(kSection, key).has_value();
}

bool SettingsStore::fileMissing() const
{
    std::lock_guard lock(m_mutex);
    readOnce(path());
    return m_missing;
}

Status SettingsStore::write(const std::string& file)
{
    // Writing the document we hold over a file we could not read would wipe the user's
    // settings (and a pipe or a folder there is no settings file to replace).
    if (!m_unreadable.empty())
        return Status::failure(file + " is kept as it is and changes apply until exit, as it " +
                               "could not be read (" + m_unreadable + ")");
    QDir().mkpath(QString::fromStdString(file.substr(0, file.rfind('/'))));
    return writeFileAtomically(file, m_document.serialize());
}

Status SettingsStore::save(std::string_view key, std::string_view value)
{
    std::lock_guard lock(m_mutex);
    const std::string file = path();
    // Read again right before the write: another window sharing this file may have saved its
    // own keys since, and they must survive this one's save.
    IniFile held = m_document;
    m_readPath.clear();
    readOnce(file);
    // A file that cannot be read is not written either: this run keeps what it had.
    if (!m_unreadable.empty())
        m_document = std::move(held);
    m_document.setValue(kSection, key, utf8ToCp936(value));
    Status status = write(file);
    if (status) {
        m_missing = false;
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
