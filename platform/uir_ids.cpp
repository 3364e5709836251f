// SPDX-License-Identifier: GPL-3.0-or-later
// zan-uir-ids: writes the ids header of a panel resource file, so that each panel and control id
// is written once, in the resource file. The build runs it on each resource file.
//
//   zan-uir-ids RESOURCE HEADER TABLE [FILECONSTANT]
//   zan-uir-ids --texts OUTPUT RESOURCE...
//
// The header holds a constant <PANEL> for each panel and <PANEL>_<NAME> for each control, in
// the file's order, and the table TABLE of them all (name and id), so that code can go through
// every id; FILECONSTANT, when given, names the resource file's own name. The header is
// rewritten only when its text changes, so an unchanged file costs no rebuild.
//
// With --texts it writes, for lupdate, the texts of the resource files that a user sees, one
// ZAN_TR_NOOP(PANEL, "text") each, so that the catalogues hold them beside the code's own.
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <set>
#include <string>
#include <string_view>

#include "resource.h"

namespace {

std::string Header(const ResourceFile& file, const std::string& fileName, const char* table,
                   const char* fileConstant) {
    std::string out = "// Panel and control ids of \"" + fileName +
                      "\", written by the build from the resource file (zan-uir-ids).\n"
                      "// Change an id in the resource file, never here.\n"
                      "#pragma once\n\n#include \"resource.h\"\n\n";
    if (fileConstant)
        out += "inline constexpr const char* " + std::string(fileConstant) + " = \"" + fileName +
               "\";\n\n";
    std::string rows;
    auto add = [&](const std::string& name, int id) {
        out += "inline constexpr int " + name + " = " + std::to_string(id) + ";\n";
        rows += "    {\"" + name + "\", " + name + "},\n";
    };
    for (const ResourcePanel& p : file.panels) add(p.name, p.id);
    for (const ResourcePanel& p : file.panels) {
        out += "\n// " + p.name + "\n";
        for (const ResourceControl& c : p.controls) add(p.name + "_" + c.name, c.id);
    }
    out += "\ninline constexpr UirIdName " + std::string(table) + "[] = {\n" + rows + "};\n";
    return out;
}

std::string Quoted(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        if (ch == '\n') {
            out += "\\n";
            continue;
        }
        out += ch;
    }
    return out + '"';
}

int WriteIfChanged(const char* path, const std::string& text) {
    QFile out(QString::fromLocal8Bit(path));
    if (out.open(QIODevice::ReadOnly) && out.readAll().toStdString() == text) return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        out.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        std::fprintf(stderr, "%s: cannot be written\n", path);
        return 1;
    }
    return 0;
}

int Texts(int argc, char** argv) {
    std::string text =
        "// The texts of the panel resource files that a user sees, for lupdate: written by the\n"
        "// build (zan-uir-ids --texts), never compiled.\n";
    std::set<std::pair<std::string, std::string>> seen;
    for (int i = 3; i < argc; ++i) {
        ResourceFile file;
        std::string error;
        if (ParseResourceFile(argv[i], file, error) != 0) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 1;
        }
        for (const ResourceText& t : ResourceTexts(file))
            if (seen.emplace(t.context, t.text).second)
                text += "ZAN_TR_NOOP(" + Quoted(t.context) + ", " + Quoted(t.text) + ")\n";
    }
    return WriteIfChanged(argv[2], text);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--texts") return Texts(argc, argv);
    if (argc != 4 && argc != 5) {
        std::fprintf(stderr,
                     "usage: zan-uir-ids RESOURCE HEADER TABLE [FILECONSTANT]\n"
                     "       zan-uir-ids --texts OUTPUT RESOURCE...\n");
        return 2;
    }
    ResourceFile file;
    std::string error;
    if (ParseResourceFile(argv[1], file, error) != 0) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const std::string fileName =
        QFileInfo(QString::fromLocal8Bit(argv[1])).fileName().toStdString();
    return WriteIfChanged(argv[2], Header(file, fileName, argv[3], argc == 5 ? argv[4] : nullptr));
}
