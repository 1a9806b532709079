#include <gtest/gtest.h>

#include "importexport/SettingsRecordConverter.h"
#include "resource/settings/LanguageSettingsRecord.h"

using importexport::ResourceDescExport;
using importexport::ResourceParam;

IMPORTEXPORT_SETTINGS_RECORD_CONVERTER(LanguageSettingsRecord)

TEST(SettingsRecordConverter, ExportsTheKeyAsSubtypeAndMakesSessionsFromDescriptions)
{
    auto desc = LanguageSettingsRecord_Converter().exportRecord(LanguageSettingsRecord());
    EXPECT_EQ(desc->getType(), "LanguageSettingsRecord");
    EXPECT_EQ(desc->getSubtype(), "LanguageSettings");
    ASSERT_EQ(desc->params().size(), 2u);
    EXPECT_EQ(desc->params()[0].getName(), "m_name");
    EXPECT_EQ(desc->params()[0].getType(), "wstring");
    EXPECT_EQ(desc->params()[0].getValue(), "LanguageSettings");
    EXPECT_EQ(desc->params()[1].getType(), "enum");
    EXPECT_EQ(desc->params()[1].getSubtype(), "ELanguage");
    EXPECT_EQ(desc->params()[1].getValue(), "0");
    EXPECT_EQ(desc->params()[1].getValueName(), "eLanguageid_Language_English");

    ResourceDescExport imported("LanguageSettingsRecord");
    imported.addParam(ResourceParam("m_name", "wstring", "LanguageSettings"));
    ResourceParam language("m_language", "enum", "3");
    language.setValueName("eLanguageid_Language_English");
    imported.addParam(language);
    std::unique_ptr<resource::Session> add(LanguageSettingsRecord_Converter().createAddSession(imported));
    ASSERT_TRUE(add);
    auto& record = static_cast<resource::LanguageSettingsRecord_AddSession&>(*add).getRecord();
    EXPECT_EQ(record.m_name, "LanguageSettings");
    EXPECT_EQ(record.m_language, 3);

    std::unique_ptr<resource::Session> del(LanguageSettingsRecord_Converter().createDelSession(imported));
    ASSERT_TRUE(del);
    EXPECT_EQ(del->getResourceKey().name, "LanguageSettings");
    std::unique_ptr<resource::Session> unnamed(
        LanguageSettingsRecord_Converter().createDelSession(ResourceDescExport("LanguageSettingsRecord")));
    ASSERT_TRUE(unnamed);
    EXPECT_EQ(unnamed->getResourceKey().name, "");
}
