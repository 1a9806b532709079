#pragma once
// The reader interface of XML database documents. Readers are destroyed
// through their concrete type.

namespace resource {
class Session;
}

#include <string>

namespace importexport {

class OrvDb
{
public:
    virtual bool hasError() const = 0;
    virtual std::string getErrorText() const = 0;
    // mode 0: the document's version equals version; 1: at least; 2: at most;
    // 3: any.
    virtual bool checkAppVersion(unsigned int version, int mode) const = 0;
    virtual int getResourceCount() const = 0;
    // New sessions owned by the caller, or null.
    virtual resource::Session* createAddSession(int index) const = 0;
    virtual resource::Session* createDelSession(int index) const = 0;

protected:
    ~OrvDb() = default;
};

} // namespace importexport
