// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// Content lives in two folders under the current directory.
inline const QString TextFolder = QStringLiteral("STANDART");
inline const QString PictureFolder = QStringLiteral("risunok");
inline constexpr QChar PathSeparator = u'/';

inline QString contentPath(const QString &folder, const QString &fileName) { return folder + PathSeparator + fileName; }

inline const QString IntroductionPath = contentPath(TextFolder, QStringLiteral("введение.txt"));
inline const QString BlankPicturePath = contentPath(PictureFolder, QStringLiteral("0_0_0_0.jpg"));

} // namespace orvanta
