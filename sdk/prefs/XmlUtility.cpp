/*
 * Wraps pugixml so that its types stay out of the header: nodes and documents cross the interface
 * as untyped handles, which `Node` and `Wrap` convert here. A document is parsed from text or a
 * file and owns the whole tree, while an `XmlNode` is just a pointer into it. `XmlUtility` loads
 * documents, finds nodes and edits the tree in place, and `ToString` writes the result out. A
 * search that finds nothing gives an empty node, which the other calls accept, so lookups can be
 * chained without a check at each step.
 */
#include "sdk/prefs/XmlUtility.h"

#include "engine/assets/Assets.h"
#include "sdk/prefs/VorlaSDKLog.h"

#include <pugixml.hpp>

namespace VorlaInternal
{

namespace
{
// The handle must be one that `Wrap` took from pugixml, since the cast cannot check it. A null
// handle gives pugixml's own empty node.
pugi::xml_node Node(const XmlNode& node)
{
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node.Handle()));
}

XmlNode Wrap(pugi::xml_node node)
{
    return XmlNode::FromHandle(node.internal_object());
}
} // namespace

XmlNode XmlNode::FromHandle(void* handle)
{
    XmlNode node;
    node.handle = handle;
    return node;
}

std::string XmlNode::Name() const
{
    return handle ? Node(*this).name() : "";
}

std::string XmlNode::InnerText() const
{
    if (!handle)
        return {};
    // Text is gathered in document order through all nested elements: <a>x<b>y</b>z</a> gives
    // "xyz". Comments add nothing.
    std::string text;
    for (pugi::xml_node child = Node(*this).first_child(); child; child = child.next_sibling())
    {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            text += child.value();
        else if (child.type() == pugi::node_element)
            text += Wrap(child).InnerText();
    }
    return text;
}

std::string XmlNode::Attribute(std::string_view name) const
{
    // A missing attribute and an empty one both give an empty string. The name is copied because
    // pugixml needs a terminated string.
    return handle ? Node(*this).attribute(std::string(name).c_str()).value() : "";
}

bool XmlNode::HasAttributes() const
{
    return handle && Node(*this).first_attribute();
}

struct XmlDocument::Impl
{
    pugi::xml_document document;
};

XmlDocument::XmlDocument() : impl(std::make_unique<Impl>()) {}

// Defaulted here, where `Impl` is complete; in the header the unique_ptr could not delete it.
XmlDocument::~XmlDocument() = default;

bool XmlDocument::Parse(std::string_view text, bool preserveWhiteSpace)
{
    // By default pugixml drops text made only of white space; the extra flag keeps it, so the
    // layout between elements survives.
    const unsigned options = pugi::parse_default | (preserveWhiteSpace ? pugi::parse_ws_pcdata : 0U);
    const pugi::xml_parse_result result = impl->document.load_buffer(text.data(), text.size(), options);
    if (!result)
    {
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        // pugixml keeps what it had read before the error, so the partial tree is cleared. Nodes
        // taken from this document before the call are invalid either way, because loading
        // replaces the old tree.
        impl->document.reset();
        return false;
    }
    error.clear();
    return true;
}

bool XmlDocument::LoadFile(const std::string& path, bool preserveWhiteSpace)
{
    const unsigned options = pugi::parse_default | (preserveWhiteSpace ? pugi::parse_ws_pcdata : 0U);
    const pugi::xml_parse_result result = impl->document.load_file(path.c_str(), options);
    if (!result)
    {
        error = std::string(result.description()) + " at offset " + std::to_string(result.offset);
        impl->document.reset();
        return false;
    }
    error.clear();
    return true;
}

XmlNode XmlDocument::Root() const
{
    return Wrap(impl->document.document_element());
}

std::string XmlDocument::ToString() const
{
    struct Writer : pugi::xml_writer
    {
        std::string text;
        // pugixml hands over the output in pieces, so each one is appended.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
    } writer;
    impl->document.save(writer, "  ", pugi::format_default | pugi::format_no_declaration);
    return writer.text;
}

void* XmlDocument::Handle() const
{
    return &impl->document;
}

bool XmlUtility::LoadXmlFromResources(std::string_view resourceName, std::unique_ptr<XmlDocument>& document)
{
    // Cleared first, so a failure cannot leave the caller with an earlier document. Nodes of that
    // earlier document die here.
    document.reset();
    const std::string name(resourceName);
    // The name with ".xml" added is tried first, then the name as given, so a caller may also pass
    // the full file name.
    std::optional<std::string> text = Engine::Assets::ReadText(name + ".xml");
    if (!text)
        text = Engine::Assets::ReadText(name);
    if (!text)
        return false;

    auto parsed = std::make_unique<XmlDocument>();
    if (!parsed->Parse(*text))
    {
        VorlaSDKLog::LogError("XmlUtility : LoadXmlFromResources : " + name +
                              " is not well-formed XML: " + parsed->Error());
        return false;
    }
    document = std::move(parsed);
    return true;
}

bool XmlUtility::TryGetXmlDocument(const std::string& path, std::unique_ptr<XmlDocument>& document)
{
    document.reset();
    auto loaded = std::make_unique<XmlDocument>();
    if (!loaded->LoadFile(path, true))
        return false;
    document = std::move(loaded);
    return true;
}

XmlNode XmlUtility::GetNode(const XmlDocument& document, std::string_view nodeName)
{
    const auto& pugiDocument = *static_cast<const pugi::xml_document*>(document.Handle());
    const std::string name(nodeName);
    // The search goes depth first and includes the root element. The type test keeps out other
    // named nodes, such as processing instructions.
    return Wrap(pugiDocument.find_node([&name](pugi::xml_node node)
                                       { return node.type() == pugi::node_element && name == node.name(); }));
}

XmlNode XmlUtility::GetNode(XmlNode parentNode, std::string_view nodeName)
{
    if (!parentNode)
        return {};
    // Only direct children are looked at, and a prefix counts as part of the name.
    return Wrap(Node(parentNode).child(std::string(nodeName).c_str()));
}

XmlNode XmlUtility::GetNode(XmlNode parentNode, std::string_view nodeName, std::string_view attributeName,
                            std::string_view attributeValue)
{
    if (!parentNode)
        return {};
    for (pugi::xml_node child = Node(parentNode).first_child(); child; child = child.next_sibling())
    {
        if (child.type() != pugi::node_element || nodeName != child.name())
            continue;
        // A child without a match does not end the search; the next sibling of the same name is
        // tried.
        for (pugi::xml_attribute attribute = child.first_attribute(); attribute; attribute = attribute.next_attribute())
            if (attributeName == attribute.name() && attributeValue == attribute.value())
                return Wrap(child);
    }
    return {};
}

XmlNode XmlUtility::AddNode(XmlDocument&, XmlNode parentNode, std::string_view nodeName)
{
    if (!parentNode)
        return {};
    // The new node goes after the existing children. Nothing looks for one of the same name, so a
    // second call adds a second node.
    return Wrap(Node(parentNode).append_child(std::string(nodeName).c_str()));
}

void XmlUtility::SetNodeAttribute(XmlDocument&, XmlNode node, std::string_view prefix, std::string_view localName,
                                  std::string_view namespaceUri, std::string_view value)
{
    if (!node)
        return;
    pugi::xml_node element = Node(node);
    const std::string qualified = std::string(prefix) + ":" + std::string(localName);

    // Assigned on every match, so the last one wins. It stays empty when there is none, and the
    // attribute is then appended below.
    pugi::xml_attribute last;
    for (pugi::xml_attribute attribute = element.first_attribute(); attribute; attribute = attribute.next_attribute())
        if (qualified == attribute.name())
            last = attribute;
    if (last)
    {
        last.set_value(std::string(value).c_str());
        return;
    }

    // The namespace is declared on the element when it is not yet, so the written document stays valid.
    const std::string declaration = "xmlns:" + std::string(prefix);
    if (!namespaceUri.empty() && !element.attribute(declaration.c_str()))
    {
        bool declaredAbove = false;
        // A declaration on an ancestor already covers this element. With prefix "p" and xmlns:p on
        // the root, only the p: attribute is added; with none above, xmlns:p is added to this
        // element first.
        for (pugi::xml_node above = element.parent(); above && !declaredAbove; above = above.parent())
            declaredAbove = static_cast<bool>(above.attribute(declaration.c_str()));
        if (!declaredAbove)
            element.append_attribute(declaration.c_str()).set_value(std::string(namespaceUri).c_str());
    }
    element.append_attribute(qualified.c_str()).set_value(std::string(value).c_str());
}

} // namespace VorlaInternal
