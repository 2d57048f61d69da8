#include "Language.h"

namespace vorlen {

std::string_view languageToken(Language language)
{
    return language == Language::Chinese ? "zh_CN" : "en";
}

std::optional<Language> languageFromToken(std::string_view token)
{
    if (token == "zh_CN" || token == "zh")
        return Language::Chinese;
    if (token == "en")
        return Language::English;
    return std::nullopt;
}

Language chooseLanguage(std::string_view override, std::string_view stored,
                        std::string_view localeName)
{
    if (auto chosen = languageFromToken(override))
        return *chosen;
    if (auto chosen = languageFromToken(stored))
        return *chosen;
    return localeName.starts_with("zh") ? Language::Chinese : Language::English;
}

} // namespace vorlen
