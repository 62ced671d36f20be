#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Opens web links. Only http and https links are accepted, and the desktop's opener is started
// with an argument vector, never through a shell.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // True when the link was handed to the opener.
    virtual bool open(std::string_view url) = 0;

    // http:// or https:// followed by a host, made only of letters, digits and URL punctuation
    // that no shell acts on (no spaces, quotes, $ ` ; & | < > ( ) or backslash, no non-ASCII).
    [[nodiscard]] static bool isOpenable(std::string_view url);
};

// Headless stand-in: remembers accepted links.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool open(std::string_view url) override {
        if (!isOpenable(url)) return false;
        opened.emplace_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Starts xdg-open with the link as its only argument (fork and exec, no shell), detached so
// that no zombie process is left behind.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool open(std::string_view url) override;
};

} // namespace eng
