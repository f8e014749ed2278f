// textCove: which installed font families have a character, read from fontconfig's own
// tables, where Qt takes its fonts from fontconfig: Qt's fallback asks the same tables
// before it opens a font, so that a character that one family alone has can be told to that
// family without shaping it.
#ifndef PELUN_TEXTCOVE_H
#define PELUN_TEXTCOVE_H

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class textCove {
  public:
    // The coverage of the fonts at hand, read when first asked for; nullptr where it cannot
    // be read, or where Qt knows a family that fontconfig does not list.
    static textCove* fOf();

    ~textCove();

    // The family of that name, as Qt names the families of fallback fonts, -1 for none.
    int fName(const QString& family) const;

    // The one family with a face that has `c`, a character of the Basic Multilingual Plane
    // from U+2E00 on; kNone where none has it, kMany where several have it or it is below.
    int fOnly(char16_t c) const;
    static constexpr int kNone = -1;
    static constexpr int kMany = -2;

    // Whether every family is among the fallback fonts that Qt tries for a character, as
    // Qt's fallback lists every family fontconfig has but tries at most 255 fonts.
    bool fFew() const { return vName.size() < 250; }

    // Whether the face that Qt's fallback asks of the family `name` before it opens it has
    // `c`.
    bool fFirs(int name, char16_t c);

  private:
    textCove() = default;
    bool fRead();

    static constexpr int kPageFirs = 0x2E; // pages of 256 characters kept from here on

    struct page {
        int name;
        uint32_t bits[8];
    };
    std::vector<QString> vName; // families as fontconfig gives their first names
    std::vector<QString> vFold; // the same, case folded, sorted, with their indices
    std::vector<int> vFoldName;
    std::vector<page> vPage[256 - kPageFirs];
    struct firs;
    std::vector<std::unique_ptr<firs>> vFirs; // by name, made when first asked
};

#endif
