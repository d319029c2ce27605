// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace fixtures {

// A whole problem file: the kettle, measuring replaced by a change, two
// answers «Да».
inline const QString Kettle = QStringLiteral("Задача: Чайник\n"
                                             "Условие: Чайник должен выключаться, когда вода закипит.\n"
                                             "Ответ: Да. Нужно следить за водой — «Да».\n"
                                             "Ответ: Да. Следят лишь затем, чтобы выключить, — «Да».\n"
                                             "Рекомендация: Применить стандарты группы 4.1.\n"
                                             "Решение: Стандарт 4.1.1. Было: В1. Стало: В1 -> П(т) -> В3.\n");

} // namespace fixtures
