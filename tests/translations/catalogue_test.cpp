// SPDX-License-Identifier: GPL-3.0-or-later
// The two catalogues against the sources: lupdate, run on copies of them exactly as the build's
// update_translations runs it, must find nothing new and nothing gone, and every entry must be
// finished and fill in what its source text fills in.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <map>
#include <string>
#include <vector>

namespace {

// Reads a translation catalogue into a flat list of messages and checks it in two parameterised
// tests, each run once per catalogue. The first lets lupdate rewrite a temporary copy and judges
// the entry types it leaves there; the second reads the catalogue itself and compares translations
// with their source texts. Both gather the offending entries in a string and expect it to be empty
// at the end, so one run names them all.
struct Message {
    QString context;
    QString source;
    QString translation;
    QString type;  // "", "unfinished", "vanished", "obsolete"
};

// An entry is stored when its translation element is reached, so the context and source must come
// before it in the file. An unreadable file records a failure and gives an empty list, which alone
// would look like a catalogue without faults.
std::vector<Message> ReadCatalogue(const QString& path, QString* language = nullptr) {
    std::vector<Message> out;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << path.toStdString() << " cannot be read";
        return out;
    }
    QXmlStreamReader xml(&f);
    QString context;
    Message m;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS") && language)
            *language = xml.attributes().value("language").toString();
        else if (name == QLatin1String("name"))
            context = xml.readElementText();
        else if (name == QLatin1String("message"))
            m = Message{context, {}, {}, {}};
        else if (name == QLatin1String("source"))
            m.source = xml.readElementText();
        else if (name == QLatin1String("translation")) {
            // The type has to be taken first: reading the element text moves the reader to the end
            // tag, which has no attributes.
            m.type = xml.attributes().value("type").toString();
            m.translation = xml.readElementText();
            out.push_back(m);
        }
    }
    // The loop also ends on a parse error, with the entries read so far; this check tells that
    // from a complete file.
    EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
    return out;
}

std::string Describe(const Message& m) {
    return "  [" + m.context.toStdString() + "] \"" + m.source.toStdString() + "\"\n";
}

// What the program fills into a text: printf's conversions in their order, Qt's %1..%9 as a
// set (a translation may reorder those), and the line breaks.
QStringList Conversions(const QString& text) {
    // "%-5.2f of %d%%" gives "%-5.2f", "%d" and "%%". The order is kept because printf takes its
    // arguments by position, so swapped conversions count as a difference.
    static const QRegularExpression printf(
        QStringLiteral("%[-+ #0]*[0-9*]*(?:\\.[0-9*]+)?(?:hh|h|ll|l|z|j|t|L)?[diouxXeEfgGcsp%]"));
    QStringList out;
    auto it = printf.globalMatch(text);
    while (it.hasNext()) out << it.next().captured();
    return out;
}
QStringList Places(const QString& text) {
    static const QRegularExpression place(QStringLiteral("%[1-9]"));
    QStringList out;
    auto it = place.globalMatch(text);
    while (it.hasNext()) out << it.next().captured();
    // Sorted and without repeats, "%2 of %1" and "%1: %2, %1" both give %1, %2 and compare equal.
    out.sort();
    out.removeDuplicates();
    return out;
}

struct Catalogue {
    const char* path;
    const char* language;
};
// googletest finds this by argument-dependent lookup, so it must stay in the namespace of
// Catalogue.
void PrintTo(const Catalogue& c, std::ostream* os) {
    *os << c.path;
}
const Catalogue kCatalogues[] = {{ZAN_CATALOGUE_EN, "en"}, {ZAN_CATALOGUE_DE, "de_DE"}};

class Catalogues : public ::testing::TestWithParam<Catalogue> {};

TEST_P(Catalogues, HoldEveryTextOfTheSourcesFinishedAndNoOther) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString copy = dir.filePath(QStringLiteral("catalogue.ts"));
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(GetParam().path), copy));
    // QFile::copy carries the permissions over, and lupdate could not update a copy of a read-only
    // catalogue.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);

    // As update_translations runs it, but keeping what is gone, to name it.
    QStringList args = QString::fromUtf8(ZAN_LUPDATE_OPTIONS).split(QLatin1Char('|'));
    args.removeAll(QStringLiteral("-no-obsolete"));
    args << QStringLiteral("@" ZAN_TRANSLATED_SOURCES_LIST) << QStringLiteral("-ts") << copy;
    QProcess lupdate;
    lupdate.start(QStringLiteral(ZAN_LUPDATE), args);
    // False after two minutes, and also when lupdate cannot be started; the exit code means
    // something only once it has finished.
    ASSERT_TRUE(lupdate.waitForFinished(120000));
    ASSERT_EQ(lupdate.exitCode(), 0) << lupdate.readAllStandardError().toStdString();
    const QString warnings = QString::fromUtf8(lupdate.readAllStandardError());
    EXPECT_FALSE(warnings.contains(QStringLiteral("warning"), Qt::CaseInsensitive))
        << warnings.toStdString();

    std::string added, gone;
    // A text new to the catalogue comes back unfinished and without a translation. The gone types
    // are tested first, so that a vanished entry with an empty translation is not listed as added.
    for (const Message& m : ReadCatalogue(copy)) {
        if (m.type == QLatin1String("vanished") || m.type == QLatin1String("obsolete"))
            gone += Describe(m);
        else if (m.type == QLatin1String("unfinished") || m.translation.isEmpty())
            added += Describe(m);
    }
    EXPECT_EQ(added, "") << GetParam().path
                         << " has no finished entry for these texts (cmake --build BUILD --target "
                            "update_translations adds them; then translate each):\n";
    EXPECT_EQ(gone, "") << GetParam().path << " holds texts that the program no longer has:\n";
}

TEST_P(Catalogues, TranslationsFillInWhatTheirSourceFillsIn) {
    QString language;
    const auto messages = ReadCatalogue(QString::fromUtf8(GetParam().path), &language);
    EXPECT_EQ(language, QString::fromUtf8(GetParam().language));
    // An empty list would pass every check below.
    ASSERT_FALSE(messages.empty());
    std::string wrong;
    std::map<std::pair<QString, QString>, int> seen;
    for (const Message& m : messages) {
        if (m.translation.isEmpty()) continue;  // the test above names it
        // The same source text in two contexts is two entries; only a repeat within one context is
        // reported.
        if (++seen[{m.context, m.source}] > 1) wrong += Describe(m) + "    twice\n";
        if (Conversions(m.source) != Conversions(m.translation))
            wrong += Describe(m) + "    printf conversions differ: \"" +
                     m.translation.toStdString() + "\"\n";
        if (Places(m.source) != Places(m.translation))
            wrong += Describe(m) + "    %1..%9 differ: \"" + m.translation.toStdString() + "\"\n";
        // A source of several lines may be translated with a different number of lines.
        if (m.source.count('\n') == 0 && m.translation.count('\n') != 0)
            wrong += Describe(m) + "    a one-line text translated on several lines\n";
        // A ring's item is written "Label:value|Label:value": a bar would split it.
        if (m.translation.contains('|') && !m.source.contains('|'))
            wrong += Describe(m) + "    a bar in the translation\n";
        if (m.translation != m.translation.trimmed() && m.source == m.source.trimmed())
            wrong += Describe(m) + "    spaces around the translation\n";
    }
    EXPECT_EQ(wrong, "") << GetParam().path;
}

INSTANTIATE_TEST_SUITE_P(, Catalogues, ::testing::ValuesIn(kCatalogues),
                         [](const ::testing::TestParamInfo<Catalogue>& param) {
                             // Every language but "en" is named German here, so a third catalogue
                             // needs a name of its own: googletest requires them to be unique.
                             return std::string(param.param.language) == "en"
                                        ? std::string("English")
                                        : std::string("German");
                         });

}  // namespace
