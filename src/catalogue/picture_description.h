#pragma once

#include <QString>

// What an illustration file shows, in words: for risunok/1_1_1_1.jpg
// "Рисунок 1 из 3 к стандарту 1.1.1." and what the picture shows, read
// from the words beside it (risunok/1_1_1_1.txt).
QString describePictureFile(const QString &fileName);

// The words beside a picture file; empty when there are none.
QString pictureInWords(const QString &fileName);

// The legend picture that stays beside the illustrations.
QString describeLegend();
