#pragma once

#include <QString>

namespace orvanta {

// What an illustration file shows, in words: "Рисунок 1 из 3 к стандарту
// 1.1.1." for risunok/1_1_1_1.jpg; the blank picture is an empty panel.
QString describePictureFile(const QString &fileName);

// The legend picture that stays beside the illustrations.
QString describeLegend();

} // namespace orvanta
