#pragma once
#include <optional>
#include <string_view>

namespace vorlen {

// The language of the window. Scripts and settings store the same tokens in both.
enum class Language { Chinese, English };

// The token stored under the setting `language`, and back (nullopt for anything else).
std::string_view languageToken(Language language);
std::optional<Language> languageFromToken(std::string_view token);

// The first of: `override` (the VORLEN_LANGUAGE environment variable, which test harnesses
// set), the stored menu choice, and the system locale's name (Chinese for "zh*", English
// otherwise). Unknown tokens are passed over.
Language chooseLanguage(std::string_view override, std::string_view stored,
                        std::string_view localeName);

} // namespace vorlen
