// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the introduction with the training problems at its end, from the
// introduction's own text and the problem files, all in UTF-8: the problems
// have one source. A problem file with a fault stops the build with it, and
// so does a problem that repeats an example of a standard its solution names,
// when the folder of the descriptions is given.
#include "training/catalogue_copies.h"
#include "training/introduction.h"
#include "training/problem_set.h"

#include <QFile>
#include <QStringDecoder>

#include <cstdio>

int main(int argc, char *argv[])
{
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr, "usage: %s INTRODUCTION.txt PROBLEM_FOLDER OUTPUT.txt [DESCRIPTION_FOLDER]\n", argv[0]);
        return 2;
    }
    QFile introduction(QString::fromLocal8Bit(argv[1]));
    if (!introduction.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "%s: cannot read\n", argv[1]);
        return 1;
    }
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(introduction.readAll());
    if (utf8.hasError()) {
        std::fprintf(stderr, "%s: not valid UTF-8\n", argv[1]);
        return 1;
    }
    orvanta::training::ProblemSet set = orvanta::training::readProblemSet(QString::fromLocal8Bit(argv[2]));
    if (argc == 5) {
        const auto examples = orvanta::training::catalogueExamples(QString::fromLocal8Bit(argv[4]));
        if (examples.isEmpty()) {
            std::fprintf(stderr, "%s: no examples of standards\n", argv[4]);
            return 1;
        }
        set.findings += orvanta::training::catalogueCopies(set.problems, examples);
    }
    for (const orvanta::training::Finding &finding : set.findings)
        std::fprintf(stderr, "%s/%s\n", argv[2], finding.toString().toUtf8().constData());
    if (!set.findings.isEmpty())
        return 1;
    text += orvanta::training::introductionProblems(set.problems);
    QFile output(QString::fromLocal8Bit(argv[3]));
    const QByteArray bytes = text.toUtf8();
    if (!output.open(QIODevice::WriteOnly | QIODevice::Truncate) || output.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "%s: cannot write\n", argv[3]);
        return 1;
    }
    return 0;
}
