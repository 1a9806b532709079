// Methods in XML database documents as the importer reads them from exchange
// files: each "method" element becomes a step tree through the step factory
// (steps by their record type name, sub-steps nested in "sf-list"). A tree
// that imports exports to a document that imports again, and from then on
// export and import keep it equal: the same stored blob and document text.
// The one-parameter reads and writes of the method step reader run over the
// same documents, in memory and from a file.

#include "support/blob_support.h"
#include "support/fuzz_support.h"

#include "core/bytebuffer.h"
#include "importexport/ExporterToXML.h"
#include "importexport/MFFactory.h"
#include "importexport/RecordFactory.h"
#include "importexport/RecordTypeTable.h"
#include "importexport/ResourceDescXML.h"
#include "importexport/XmlMethodReader.h"
#include "methods/MFStepClasses.h"
#include "methods/Method.h"
#include "resource/MethodResourceHandler.h"
#include "resource/MethodSessions.h"

#include <pugixml.hpp>

#include <memory>
#include <string>

namespace {

const bool kRegistered = importexport::recordFactoryRegistrar() != nullptr &&
                         method::stepExchangeRegistrar() != nullptr && fuzzsupport::registerCreators();

// The step tree of a "method" element; null when the importer refuses it.
std::unique_ptr<resource::Session> importMethod(const pugi::xml_node& element)
{
    const importexport::ResourceDescXMLMethod desc(element);
    desc.getSubtype();
    for (int i = 0, count = desc.getStepCount(); i < count; ++i)
        if (const auto step = desc.getStep(i))
            step->getType();
    return std::unique_ptr<resource::Session>(desc.createAddSession());
}

const method::Method& methodOf(const resource::Session& session)
{
    return static_cast<const resource::MethodAddSession&>(session).getMethod();
}

std::string blobOf(const method::Method& method)
{
    core::bytebuffer buffer;
    FUZZ_CHECK(resource::MethodResourceHandler::serializeMethod(method, buffer));
    return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
}

// The method exported as a document and imported again; null when the
// exporter left it out (no steps, or a step it cannot describe).
std::unique_ptr<resource::Session> exportAndImport(const method::Method& method, std::string& text,
                                                   pugi::xml_document& document)
{
    importexport::ExporterToXML exporter(3);
    FUZZ_CHECK(exporter.addMethod(method, ""));
    FUZZ_CHECK(exporter.finish(true));
    FUZZ_CHECK(exporter.toString(text));
    FUZZ_CHECK_SAYING(document.load_string(text.c_str()), text);
    const pugi::xml_node element = document.document_element().child("resources").child("method");
    if (!element)
        return nullptr;
    auto session = importMethod(element);
    FUZZ_CHECK_SAYING(session != nullptr, text);
    return session;
}

// Every parameter of the steps of the types the program looks up: read and
// set (a set text reads back); the first one also read from the file.
void readAndSetStepParams(pugi::xml_document& document, const std::string& path)
{
    using importexport::XmlMethodReader;
    static const char* const kTypes[] = {"MFTitleRecord", "MFWavePathRecord", "MFSampleRecord",
                                         "MFBlankRecord"};
    for (const char* type : kTypes) {
        pugi::xml_node step = XmlMethodReader::findStepElement(document.document_element(), type);
        const std::string firstName = step.child("param-list").child("param").attribute("name").value();
        // Later steps of the type; a search may end on an element that is no step.
        for (int steps = 0; step && steps < 16; ++steps) {
            for (const pugi::xml_node& param : step.child("param-list").children("param")) {
                const std::string name = param.attribute("name").value();
                std::string text;
                XmlMethodReader::findParamText(step, name, text);
                if (XmlMethodReader::setParamText(step, name, "set 1.5")) {
                    FUZZ_CHECK(XmlMethodReader::findParamText(step, name, text));
                    FUZZ_CHECK_SAYING(text == "set 1.5", text);
                }
            }
            step = XmlMethodReader::findStepElement(step, type);
        }
        std::string text;
        int number = 0;
        decfloat value;
        XmlMethodReader::readStepParam(path, type, firstName, text);
        XmlMethodReader::readStepParam(path, type, firstName, number);
        XmlMethodReader::readStepParam(path, type, firstName, value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FUZZ_CHECK(kRegistered);
    pugi::xml_document input;
    if (!input.load_buffer(data, size))
        return 0;
    for (const pugi::xml_node& element : input.document_element().child("resources").children("method")) {
        const auto imported = importMethod(element);
        if (!imported)
            continue;
        std::string dump;
        methodOf(*imported).dump(dump, 0);

        // The first export may carry less than the tree holds (a date-time
        // to 1/10000 s, read back to the second); from the first import
        // of an export on, the forms are the exporter's and stay equal.
        std::string firstText, secondText, thirdText;
        pugi::xml_document firstDocument, secondDocument, thirdDocument;
        const auto once = exportAndImport(methodOf(*imported), firstText, firstDocument);
        if (!once)
            continue;
        const auto twice = exportAndImport(methodOf(*once), secondText, secondDocument);
        FUZZ_CHECK_SAYING(twice != nullptr, secondText);
        FUZZ_CHECK_SAYING(blobOf(methodOf(*once)) == blobOf(methodOf(*twice)), firstText + "\n" + secondText);
        const auto thrice = exportAndImport(methodOf(*twice), thirdText, thirdDocument);
        FUZZ_CHECK_SAYING(thrice != nullptr, thirdText);
        FUZZ_CHECK_SAYING(secondText == thirdText, secondText + "\n" + thirdText);
    }
    const fuzzsupport::MemoryFile file(data, size);
    readAndSetStepParams(input, file.path());
    return 0;
}
