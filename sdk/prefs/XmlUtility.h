#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace VorlaInternal
{

class XmlDocument;

/// One node of a parsed XML document; it lives as long as its document. An empty node is none.
class XmlNode
{
public:
    XmlNode() = default;

    explicit operator bool() const { return handle != nullptr; }
    std::string Name() const;
    std::string InnerText() const;
    std::string Attribute(std::string_view name) const;
    bool HasAttributes() const;

    void* Handle() const { return handle; }
    static XmlNode FromHandle(void* handle);

private:
    void* handle = nullptr;
};

/// A parsed XML document.
class XmlDocument
{
public:
    XmlDocument();
    ~XmlDocument();
    XmlDocument(const XmlDocument&) = delete;
    XmlDocument& operator=(const XmlDocument&) = delete;

    /// False, with the reason in `Error`, when the text is not well-formed XML.
    bool Parse(std::string_view text, bool preserveWhiteSpace = false);
    bool LoadFile(const std::string& path, bool preserveWhiteSpace);
    const std::string& Error() const { return error; }

    XmlNode Root() const;
    std::string ToString() const;

    void* Handle() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    std::string error;
};

/// Small helpers over XML documents, for the SDK's configuration readers.
class XmlUtility
{
public:
    /// Loads the text asset of that name ("name.xml" in the data folder). False, with no document, when
    /// there is none or when it is not well-formed (the latter is logged).
    static bool LoadXmlFromResources(std::string_view resourceName, std::unique_ptr<XmlDocument>& document);
    /// Loads a file keeping white space; any failure gives no document and false.
    static bool TryGetXmlDocument(const std::string& path, std::unique_ptr<XmlDocument>& document);

    /// The first node anywhere in the document with that name.
    static XmlNode GetNode(const XmlDocument& document, std::string_view nodeName);
    /// The first child of the parent with that name.
    static XmlNode GetNode(XmlNode parentNode, std::string_view nodeName);
    /// The first child with that name whose attribute of that name has that value.
    static XmlNode GetNode(XmlNode parentNode, std::string_view nodeName, std::string_view attributeName,
                           std::string_view attributeValue);

    static XmlNode AddNode(XmlDocument& document, XmlNode parentNode, std::string_view nodeName);
    /// Replaces the value of the attribute prefix:localName (the last one when several), or appends one.
    static void SetNodeAttribute(XmlDocument& document, XmlNode node, std::string_view prefix,
                                 std::string_view localName, std::string_view namespaceUri, std::string_view value);
};

} // namespace VorlaInternal
