#pragma once
// Helpers for record tests: blobs as byte vectors, exact buffers, and records filled
// with values other than their defaults, nested records and sequences included.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/bytebuffer.h"
#include "core/datetime.h"
#include "core/decfloat.h"
#include "coreex/abstractrecord.h"
#include "importexport/ResourceDescExport.h"

namespace testsupport {

using Bytes = std::vector<unsigned char>;

// The bytes written so far.
inline Bytes bytesOf(const core::bytebuffer& buffer)
{
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

inline Bytes blobOf(const coreex::abstractrecord& record)
{
    core::bytebuffer buffer;
    EXPECT_TRUE(core::serialize(record, buffer));
    return Bytes(buffer.data(), buffer.data() + buffer.size());
}

// A buffer whose storage ends exactly after the bytes, so that nothing behind them
// reads as zeros.
inline core::bytebuffer exactBuffer(const Bytes& bytes)
{
    core::bytebuffer buffer(static_cast<uint32_t>(bytes.size()), 1024);
    std::copy(bytes.begin(), bytes.end(), buffer.data());
    buffer.setSize(static_cast<uint32_t>(bytes.size()));
    return buffer;
}

// Gives every field a value other than its default (99 in enumerations, beyond every
// table), whole-second times so that blob and tree round trips are exact, and two
// filled elements to every sequence.
inline void fillWithOtherValues(coreex::abstractrecord& record, int depth = 0)
{
    const coreex::RecordTypeRef ref = record.getType();
    for (uint32_t i = 0; i < ref.fieldCount(); ++i) {
        void* field = ref.field(i);
        const coreex::FieldDescriptor& fd = ref.fieldDescriptor(i);
        const std::string tag = std::to_string(depth) + "." + std::to_string(i);
        if (fd.sequenceFlag != 0 && fd.typeCode == coreex::eRecordTypeDecFloat) {
            *static_cast<std::vector<decfloat>*>(field) = {decfloat("486.0"), decfloat("-0.0012")};
            continue;
        }
        if (fd.sequenceFlag != 0 && fd.typeCode != coreex::eRecordTypeRecord) {
            *static_cast<std::vector<std::string>*>(field) = {"v " + tag, ""};
            continue;
        }
        switch (fd.typeCode) {
        case coreex::eRecordTypeBoolean:
            *static_cast<bool*>(field) = !*static_cast<bool*>(field);
            break;
        case coreex::eRecordTypeShort:
            *static_cast<int16_t*>(field) = static_cast<int16_t>(-1000 - static_cast<int>(i));
            break;
        case coreex::eRecordTypeLong:
            *static_cast<int32_t*>(field) = -70000 - static_cast<int32_t>(i);
            break;
        case coreex::eRecordTypeEnum:
            *static_cast<int32_t*>(field) = 99;
            break;
        case coreex::eRecordTypeDecFloat:
            *static_cast<decfloat*>(field) = decfloat(("-12.3" + std::to_string(i) + "00").c_str());
            break;
        case coreex::eRecordTypeString:
        case coreex::eRecordTypeWString:
            *static_cast<std::string*>(field) = "t\xC3\xA4xt " + tag + ",a;b";
            break;
        case coreex::eRecordTypeDateTime:
            *static_cast<core::datetime*>(field) = core::datetime(std::string("2023-01-09 13:05:07"));
            break;
        case coreex::eRecordTypeRecord:
            if (fd.sequenceFlag == 0) {
                fillWithOtherValues(*static_cast<coreex::abstractrecord*>(field), depth + 1);
            } else {
                fd.sequence->clear(field);
                fillWithOtherValues(*fd.sequence->append(field), depth + 1);
                fillWithOtherValues(*fd.sequence->append(field), depth + 2);
            }
            break;
        default:
            ADD_FAILURE() << "unexpected type code " << fd.typeCode;
        }
    }
}

// One parameter of a default record's export as a test expects it.
struct ExportedDefault
{
    const char* type;
    const char* param;
    const char* typeWord;
    const char* subtype;
    const char* value;
    const char* valueName;
};

// Checks every case against the export of a default record of its type;
// exportOf(type) gives that export, asked once per type.
template <std::size_t N, typename ExportOf>
void expectExportedDefaults(const ExportedDefault (&cases)[N], ExportOf exportOf)
{
    std::map<std::string, std::shared_ptr<importexport::ResourceDesc>> exports;
    for (const ExportedDefault& c : cases) {
        SCOPED_TRACE(std::string(c.type) + "." + c.param);
        auto& desc = exports[c.type];
        if (!desc)
            desc = exportOf(c.type);
        ASSERT_TRUE(desc);
        const importexport::ResourceParam p = desc->getParam(c.param);
        EXPECT_EQ(p.getType(), c.typeWord);
        EXPECT_EQ(p.getSubtype(), c.subtype);
        EXPECT_EQ(p.getValue(), c.value);
        EXPECT_EQ(p.getValueName(), c.valueName);
    }
}

// "value|value name" of every parameter, nested descriptions and items included.
inline void collectValueTexts(const importexport::ResourceDesc& desc, std::vector<std::string>& texts);

inline void collectParamTexts(const importexport::ResourceParam& p, std::vector<std::string>& texts)
{
    texts.push_back(p.getName() + "=" + p.getType() + "/" + p.getSubtype() + ":" + p.getValue() + "|" +
                    p.getValueName());
    if (auto nested = p.getRecord()) {
        texts.push_back("{" + nested->getType());
        collectValueTexts(*nested, texts);
        texts.push_back("}");
    }
    for (const auto& item : p.getItems())
        collectParamTexts(*item, texts);
}

inline void collectValueTexts(const importexport::ResourceDesc& desc, std::vector<std::string>& texts)
{
    const auto* exported = dynamic_cast<const importexport::ResourceDescExport*>(&desc);
    if (exported == nullptr) {
        texts.push_back("<not an exported description>");
        return;
    }
    for (const auto& p : exported->params())
        collectParamTexts(p, texts);
}

inline std::vector<std::string> treeTexts(const importexport::ResourceDesc& desc)
{
    std::vector<std::string> texts;
    collectValueTexts(desc, texts);
    return texts;
}

} // namespace testsupport
