// SPDX-License-Identifier: GPL-3.0-or-later
// A model line as a student types it or a teacher writes it -> a model, or
// an error placed inside the line; what the model says, and the model
// compared with itself.
#include "model/comparison.h"
#include "model/facts.h"
#include "model/notation.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const orvanta::model::ModelRead read = orvanta::model::readModel(text);
    if (!read.ok()) {
        if (read.error->position < 1 || read.error->position > text.size() + 1 || read.error->message.isEmpty())
            std::abort();
        return 0;
    }
    const orvanta::model::Model &model = read.model;
    for (const auto &link : model.links) {
        if (link.from < 0 || link.to < 0 || link.from >= model.elements.size() || link.to >= model.elements.size())
            std::abort();
    }
    orvanta::model::factsOf(model);
    // A model is its own key, and reads back the same from its chains.
    if (!orvanta::model::compareWithKey(model, model).isEmpty())
        std::abort();
    if (!model.isEmpty()) {
        const orvanta::model::ModelRead again = orvanta::model::readModel(model.toString());
        if (!again.ok() || again.model.toString() != model.toString())
            std::abort();
    }
    for (const auto &found : orvanta::model::findModels(text)) {
        if (found.start < 0 || found.start > text.size())
            std::abort();
    }
    return 0;
}
