// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's file of the course's words -> the words read, and the search
// by each of them over the file's own lines.
#include "reference/search_words.h"
#include "reference/text_search.h"

#include <cstdint>
#include <cstdlib>

using namespace orvanta;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const SearchWords words = parseSearchWords(text);
    ReferenceText lines;
    lines.lines = text.split(u'\n');
    const SearchIndex index({lines}, words);
    for (const QList<QStringList> *groups : {&words.joined, &words.apart, &words.synonyms}) {
        for (const QStringList &group : *groups) {
            if (group.isEmpty())
                std::abort();
            for (const QString &word : group) {
                // Each word read is one word, and every hit shows words of its line.
                if (wordSpans(word).size() != 1)
                    std::abort();
                for (const SearchHit &hit : index.find(word)) {
                    if (hit.spans.isEmpty())
                        std::abort();
                    for (const auto &[start, length] : hit.spans) {
                        if (start < 0 || length <= 0 || start + length > hit.lineText.size())
                            std::abort();
                    }
                }
            }
        }
    }
    return 0;
}
