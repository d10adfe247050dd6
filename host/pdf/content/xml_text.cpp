/*
 * Turns XML bytes from a PDF into plain UTF-16 text with libxml2. Both readers parse into a tree
 * that frees itself, then flatten it with one recursive walk that collects UTF-8 and converts it
 * at the end. Metadata is first searched for descriptions, whose attributes and child elements
 * become name and value pairs, while rich text is flattened from the children of its root element.
 * A failed parse gives an empty result.
 */
#include "host/pdf/content/xml_text.h"

#include <libxml/parser.h>

#include <memory>
#include <string_view>

#include "host/core/encodings.h"
#include "host/pdf/syntax/stream_reader.h"

namespace plenavo {
namespace {

constexpr size_t kLargestXml = size_t{16} << 20;
constexpr std::string_view kRdfNamespace = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

void IgnoreMessage(void* /*context*/, const char* /*format*/, ...) {}

// Entities stay unexpanded, and the parser refuses nesting deep enough to exhaust the stack.
XmlDocument Parse(std::string_view bytes, const char* encoding = nullptr) {
  xmlSetGenericErrorFunc(nullptr, IgnoreMessage);
  // Recovery keeps a tree for malformed input. Merging CDATA into text nodes matters because
  // AppendTexts takes text from XML_TEXT_NODE alone.
  constexpr int kOptions = XML_PARSE_RECOVER | XML_PARSE_NONET | XML_PARSE_NOERROR |
                           XML_PARSE_NOWARNING | XML_PARSE_NOCDATA;
  return {xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, encoding, kOptions),
          xmlFreeDoc};
}

std::string BytesOf(const PdfObject& stream) {
  std::string bytes;
  AppendStream(stream, kLargestXml, bytes);
  return bytes;
}

std::string_view View(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

// Attributes such as rdf:about and xml:lang are syntax.
bool IsData(const xmlAttr& attribute) {
  // An attribute without a namespace, such as a plain style or href, is no data either.
  return attribute.ns && View(attribute.ns->href) != kRdfNamespace &&
         View(attribute.ns->prefix) != "xml";
}

bool IsWithinLine(const xmlNode& element) {
  const std::string_view name = View(element.name);
  return name == "span" || name == "b" || name == "i";
}

// Walks `node` and its following siblings. Data attributes come before an element's own content,
// and an element that isn't within a line ends one: a paragraph with "a", a bold "b" and "c" gives
// "abc\n".
void AppendTexts(const xmlNode* node, std::string& text) {
  for (; node; node = node->next) {
    if (node->type == XML_TEXT_NODE) text += View(node->content);
    // A thumbnail's picture is spelled in letters, but it is no text.
    if (node->type != XML_ELEMENT_NODE || View(node->name) == "image") continue;
    for (const xmlAttr* attribute = node->properties; attribute; attribute = attribute->next) {
      if (!IsData(*attribute)) continue;
      AppendTexts(attribute->children, text);
      text += '\n';
    }
    AppendTexts(node->children, text);
    if (!IsWithinLine(*node)) text += '\n';
  }
}

std::u16string TextOf(const xmlNode* firstNode) {
  std::string text;
  AppendTexts(firstNode, text);
  return FromUtf8(text);
}

// A property is an attribute or a child of a description.
void AddProperties(const xmlNode& description, std::vector<XmpProperty>& properties) {
  for (const xmlAttr* attribute = description.properties; attribute; attribute = attribute->next) {
    if (!IsData(*attribute)) continue;
    properties.push_back({FromUtf8(View(attribute->name)), TextOf(attribute->children)});
  }
  for (const xmlNode* child = description.children; child; child = child->next) {
    if (child->type != XML_ELEMENT_NODE) continue;
    // AppendTexts goes on to the next siblings, so this shallow copy has its link cut to keep the
    // value to one child. The children still belong to the tree, and nothing here frees them.
    xmlNode alone = *child;
    alone.next = nullptr;
    properties.push_back({FromUtf8(View(child->name)), TextOf(&alone)});
  }
}

// Doesn't search inside a description, so one nested in a property adds to that property's value
// and not to the list.
void FindDescriptions(const xmlNode* node, std::vector<XmpProperty>& properties) {
  for (; node; node = node->next) {
    if (node->type != XML_ELEMENT_NODE) continue;
    if (View(node->name) == "Description") {
      AddProperties(*node, properties);
    } else {
      FindDescriptions(node->children, properties);
    }
  }
}

}  // namespace

std::vector<XmpProperty> ReadXmp(const PdfObject& metadata) {
  std::vector<XmpProperty> properties;
  if (!metadata.IsStream()) return properties;
  if (const XmlDocument xml = Parse(BytesOf(metadata))) FindDescriptions(xml->children, properties);
  return properties;
}

std::u16string ReadRichText(const PdfObject& richText) {
  if (!richText) return {};
  // A string is re-encoded first, so the explicit UTF-8 overrides whatever encoding its XML
  // declaration names. For a stream, libxml2 works out the encoding itself.
  const XmlDocument xml =
      richText.IsString() ? Parse(ToUtf8(richText.Text()), "UTF-8") : Parse(BytesOf(richText));
  const xmlNode* const body = xml ? xmlDocGetRootElement(xml.get()) : nullptr;
  return body ? TextOf(body->children) : u"";
}

}  // namespace plenavo
