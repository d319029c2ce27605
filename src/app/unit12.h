// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>
#include <cstdint>

namespace orvanta {

// The window's data besides its controls. Every window starts from these
// values; the tables stay empty until the first answer fills them.
struct Unit12 {
    // Entries 1 to 56; entry 0 is not used.
    std::array<QString, 57> QuestionTable{};
    std::int32_t Label1Index = 0;
    std::int32_t Label3Index = 0;
    std::int32_t Label4Index = 0;

    QString CurrentQuestion;
    std::int32_t FieldComplete = 0;
    std::int32_t HarmfulWhenIncomplete = 0;
    std::int32_t HarmfulWhenComplete = 0;

    // Entries 1 to 24: the descriptions whose standards show the blank picture.
    std::array<QString, 25> NoPictureFiles{};
    QString SelectedEntry;
    QString EntryPrefix;
    QString EntryClass;
    QString DescriptionPath;
    QString PictureBase;
    bool NoPicture = false;
    QString PictureCount;
};

} // namespace orvanta
