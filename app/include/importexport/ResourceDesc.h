#pragma once

#include <cstddef>
#include <list>
#include <memory>
#include <string>

#include "importexport/ResourceParam.h"

namespace resource {
class Session;
}

namespace importexport {

// Abstract description of one resource (a settings record, a method or one method
// step): a type text, a subtype text and named parameters. Descriptions built in
// memory and descriptions read from XML answer the same questions.
class ResourceDesc
{
public:
    virtual ~ResourceDesc() = default;

    // A new session that adds the described resource to the object storage, or
    // null when this kind of description cannot be added. The caller owns it.
    virtual resource::Session* createAddSession() const = 0;
    // A new session that deletes the stored resource with the described key, or null.
    virtual resource::Session* createDelSession() const = 0;

    virtual std::string getType() const = 0;
    virtual std::string getSubtype() const = 0;
    // A copy of the first parameter of exactly that name, or an empty (invalid)
    // parameter when there is none.
    virtual ResourceParam getParam(const std::string& name) const = 0;
    virtual std::list<std::string> getParamNames() const = 0;

    // The type word and value text of the parameter getParam(name) would give,
    // borrowed from the description (valid while it lives unchanged), when
    // that parameter is a plain value: no nested record, no sequence. False
    // otherwise, and for descriptions that do not lend their texts; getParam
    // answers then.
    struct ScalarTexts
    {
        const char* type = "";
        const char* value = "";
    };
    virtual bool getScalarTexts(const char* name, ScalarTexts& texts) const
    {
        (void)name;
        (void)texts;
        return false;
    }
    // The same for distinct names at once (the fields of a record): each
    // lookup's found and texts as getScalarTexts(name, texts) answers; a null
    // name is not looked up. Descriptions that can match every name in one
    // pass over their parameters do so, and also tell the names they hold no
    // parameter of at all (absent), for which getParam need not be asked.
    struct ScalarLookup
    {
        const char* name = nullptr;
        ScalarTexts texts;
        bool found = false;
        bool absent = false;
    };
    virtual void getScalarTexts(ScalarLookup lookups[], std::size_t count) const
    {
        for (std::size_t i = 0; i < count; ++i)
            lookups[i].found =
                lookups[i].name != nullptr && getScalarTexts(lookups[i].name, lookups[i].texts);
    }

    // Why the last session could not be made (descriptions read from XML).
    const std::string& errorText() const { return m_errorText; }

protected:
    void setErrorText(const std::string& text) const { m_errorText = text; }

private:
    mutable std::string m_errorText;
};

} // namespace importexport
