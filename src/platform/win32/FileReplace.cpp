#include "platform/FileReplace.h"
#include "WideText.h"

#include <windows.h>

#include <cwchar>

namespace vorlen {

namespace {

std::string systemMessage(DWORD error)
{
    wchar_t* text = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::string message =
        length ? fromWide(std::wstring_view(text, length)) : "error " + std::to_string(error);
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == '.' || message.back() == ' '))
        message.pop_back();
    return message;
}

// Every step returns why it failed, or an empty string when it succeeded.
std::string failure(const std::string& what, const std::string& path, DWORD error)
{
    return what + " " + path + ": " + systemMessage(error);
}

std::wstring folderOf(const std::wstring& path)
{
    const auto slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? L"." : path.substr(0, slash == 0 ? 1 : slash);
}

// The file a save replaces: `path` itself, or the file a symbolic link leads to.
std::string resolveLinks(const std::string& path, std::wstring& target)
{
    target = toWide(path);
    HANDLE file =
        CreateFileW(target.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        return error == ERROR_FILE_NOT_FOUND ? std::string() : failure("cannot save", path, error);
    }
    std::wstring final(MAX_PATH, L'\0');
    DWORD length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), 0);
    if (length >= final.size()) {
        final.resize(length);
        length = GetFinalPathNameByHandleW(file, final.data(), DWORD(final.size()), 0);
    }
    CloseHandle(file);
    if (length > 0 && length < final.size()) {
        final.resize(length);
        target = final;
    }
    return {};
}

// Windows has no permission bits to keep: the replaced file keeps its security and attributes
// through ReplaceFileW. A read-only attribute or a folder is refused.
std::string checkWritable(const std::string& path, DWORD attributes)
{
    if (attributes & FILE_ATTRIBUTE_DIRECTORY)
        return "cannot save " + path + ": not a regular file";
    if (attributes & FILE_ATTRIBUTE_READONLY)
        return "cannot save " + path + ": the file is read-only";
    return {};
}

bool processIsGone(DWORD pid)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

// Removes the temporary files of saves whose process is gone. A save still running in another
// process keeps its file: it would otherwise fail at its rename.
void removeLeftovers(const std::wstring& folder)
{
    const std::wstring prefix = toWide(kSaveTempPrefix);
    WIN32_FIND_DATAW entry{};
    HANDLE search = FindFirstFileW((folder + L"\\" + prefix + L"*").c_str(), &entry);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring name = entry.cFileName;
        wchar_t* end = nullptr;
        const unsigned long pid = std::wcstoul(name.c_str() + prefix.size(), &end, 10);
        if (pid > 0 && end && *end == L'.' && processIsGone(DWORD(pid)))
            DeleteFileW((folder + L"\\" + name).c_str());
    } while (FindNextFileW(search, &entry));
    FindClose(search);
}

HANDLE createTemporary(const std::wstring& folder, std::wstring& temp)
{
    for (int attempt = 0; attempt < kSaveTempNameAttempts; ++attempt) {
        temp = folder + L"\\" + toWide(saveTempName(GetCurrentProcessId()));
        HANDLE file = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE || GetLastError() != ERROR_FILE_EXISTS)
            return file;
    }
    return INVALID_HANDLE_VALUE;
}

std::string writeAll(HANDLE file, std::string_view bytes, const std::string& path)
{
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        constexpr size_t kChunk = 1 << 30; // WriteFile takes a 32-bit count
        DWORD written = 0;
        if (!WriteFile(file, data, DWORD(left < kChunk ? left : kChunk), &written, nullptr))
            return failure("cannot write", path, GetLastError());
        data += written;
        left -= written;
    }
    return {};
}

} // namespace

// Modes are a POSIX notion: `exactMode` asks only that the file be private, which a file in
// the user's own folders already is by the security it inherits.
std::string replaceFile(const std::string& path, std::string_view bytes,
                        std::optional<unsigned> exactMode, std::string* notice)
{
    static_cast<void>(exactMode);
    static_cast<void>(notice);
    std::wstring target;
    if (std::string error = resolveLinks(path, target); !error.empty())
        return error;
    const DWORD attributes = GetFileAttributesW(target.c_str());
    const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
    if (exists) {
        if (std::string error = checkWritable(path, attributes); !error.empty())
            return error;
    }
    const std::wstring folder = folderOf(target);
    removeLeftovers(folder);
    std::wstring temp;
    HANDLE file = createTemporary(folder, temp);
    if (file == INVALID_HANDLE_VALUE)
        return failure("cannot create a temporary file beside", path, GetLastError());
    std::string error = writeAll(file, bytes, path);
    // Only after the flush are the new bytes on the disk; replacing before would risk an
    // empty file after a power cut.
    if (error.empty() && !FlushFileBuffers(file))
        error = failure("cannot write", path, GetLastError());
    CloseHandle(file);
    if (error.empty()) {
        // ReplaceFileW keeps the old file's security, attributes and creation time; where it
        // cannot (a new file, a file system without it), a write-through move replaces it.
        const bool replaced =
            exists && ReplaceFileW(target.c_str(), temp.c_str(), nullptr,
                                   REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr);
        if (!replaced && !MoveFileExW(temp.c_str(), target.c_str(),
                                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
            error = failure("cannot replace", path, GetLastError());
    }
    if (!error.empty()) {
        DeleteFileW(temp.c_str());
        return error;
    }
    return {};
}

} // namespace vorlen
