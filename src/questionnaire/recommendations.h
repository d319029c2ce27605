// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace orvanta {

// The texts that end a walk of the questionnaire.
namespace recommendations {
// Holds the wording of each recommendation once, for followAnswers to copy into the WalkPoint that
// ends a walk. WalkPoint::ended() tests only that this text is not empty, so an empty constant
// here would leave its walk looking unfinished. WalkPoints are also compared by the text, so two
// constants with equal wording could not be told apart.
inline const QString Group41 = QStringLiteral("Применить стандарты группы 4.1.");
// Question 12's «Да» after «Нет» to 6 and «Да» to 9.
inline const QString S111to116orGroup42 = QStringLiteral("Применить стандарты 1.1.1.+1.1.6. или гр.4.2.");
inline const QString S117_118_123 = QStringLiteral("Применить стандарты 1.1.7., 1.1.8., 1.2.3.");
// Question 12's «Да» when 6 and 9 were both «Да».
inline const QString S121_122_124_125 = QStringLiteral("Применить стандарты 1.2.1., 1.2.2., 1.2.4., 1.2.5.");
inline const QString S51_52_55 = QStringLiteral("Применить стандарты 5.1., 5.2., 5.5.");
inline const QString Group21 = QStringLiteral("Применить стандарты группы 2.1.");
inline const QString S221 = QStringLiteral("Применить стандарт 2.2.1.");
inline const QString S242to244_247_248_442
    = QStringLiteral("Применить стандарты 2.4.2.-2.4.4., 2.4.7., 2.4.8., 4.4.2.");
inline const QString S222to224 = QStringLiteral("Применить стандарты 2.2.2.+2.2.4.");
inline const QString S249 = QStringLiteral("Применить стандарт 2.4.9.");
inline const QString S225_226or431_53_54 = QStringLiteral("Применить стандарты 2.2.5., 2.2.6. или 4.3.1., 5.3., 5.4.");
inline const QString S2410_445_53_54 = QStringLiteral("Применить стандарты 2.4.10., 4.4.5., 5.3., 5.4.");
// The one text with two ways in: «Да» to question 39 and «Нет» to question 54.
inline const QString Class3 = QStringLiteral("Применить стандарты 3 класса.");
inline const QString S231to233or432_433 = QStringLiteral("Применить стандарты 2.3.1.+2.3.3. или 4.3.2., 4.3.3.");
inline const QString S241_441 = QStringLiteral("Применить стандарты 2.4.1., 4.4.1.");
inline const QString S245_443 = QStringLiteral("Применить стандарты 2.4.5., 4.4.3.");
inline const QString S246_444 = QStringLiteral("Применить стандарты 2.4.6., 4.4.4.");
inline const QString S2411_2412 = QStringLiteral("Применить стандарты 2.4.11., 2.4.12.");
} // namespace recommendations

} // namespace orvanta
