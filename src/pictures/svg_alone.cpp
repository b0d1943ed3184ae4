// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures/svg_alone.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <zlib.h>

namespace {

// An inflated picture larger than this is refused rather than held.
constexpr qsizetype MostInflated = qsizetype{64} * 1024 * 1024;

bool Gzipped(const QByteArray& file) { return file.size() > 2 && file[0] == '\x1f' && file[1] == '\x8b'; }

std::optional<QByteArray> Inflated(const QByteArray& file)
{
    z_stream stream{};
    // 16 more window bits: a gzip header and trailer around the deflated data.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(file.constData()));
    stream.avail_in = static_cast<uInt>(file.size());
    QByteArray text;
    char chunk[1 << 15];
    int status = Z_OK;
    while (status == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(chunk);
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        text.append(chunk, static_cast<qsizetype>(sizeof chunk - stream.avail_out));
        if (text.size() > MostInflated) status = Z_MEM_ERROR;
    }
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return text;
}

// An element that would bring in another file.
bool BringsInAFile(const QXmlStreamReader& reader)
{
    if (reader.name() != u"image") return false;
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        if (attribute.name() == u"href" && !attribute.value().trimmed().startsWith(u"data:", Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

std::optional<QByteArray> SvgStandingAlone(const QByteArray& file)
{
    std::optional<QByteArray> text = Gzipped(file) ? Inflated(file) : file;
    if (!text) return std::nullopt;
    QXmlStreamReader reader(*text);
    QByteArray alone;
    QXmlStreamWriter writer(&alone);
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartDocument: writer.writeStartDocument(); break;
        case QXmlStreamReader::EndDocument: writer.writeEndDocument(); break;
        case QXmlStreamReader::DTD: writer.writeDTD(reader.text().toString()); break;
        case QXmlStreamReader::StartElement:
            if (BringsInAFile(reader)) {
                reader.skipCurrentElement();
                break;
            }
            // Names are copied as written, prefixes and declarations with them.
            writer.writeStartElement(reader.qualifiedName().toString());
            for (const QXmlStreamNamespaceDeclaration& space : reader.namespaceDeclarations())
                writer.writeAttribute(space.prefix().isEmpty() ? QStringLiteral("xmlns")
                                                               : QStringLiteral("xmlns:") + space.prefix().toString(),
                                      space.namespaceUri().toString());
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                writer.writeAttribute(attribute.qualifiedName().toString(), attribute.value().toString());
            break;
        case QXmlStreamReader::EndElement: writer.writeEndElement(); break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA()) writer.writeCDATA(reader.text().toString());
            else writer.writeCharacters(reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            writer.writeProcessingInstruction(reader.processingInstructionTarget().toString(),
                                              reader.processingInstructionData().toString());
            break;
        default: break; // comments, entity references left unresolved
        }
    }
    if (reader.hasError()) return std::nullopt;
    return alone;
}
