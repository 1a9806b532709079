#pragma once
// The one way into the decNumber library: include this header, never
// <decNumber.h> or <decContext.h> directly.
//
// The library's structure size depends on DECNUMDIGITS at the point of
// inclusion; it is fixed here at 16 digits (three digits per unit), which
// makes a decNumber the 24 bytes that record blobs store.
//
// Never hand the library a context with traps set: its reaction to a trapped
// condition is raise(SIGFPE). decfloat works on copies with traps cleared and
// reports the conditions itself.

#if defined(DECNUMBER) || defined(DECCONTEXT)
#error "include core/decnumber.h before (instead of) any decNumber header"
#endif

#define DECNUMDIGITS 16
#include <decContext.h>
#include <decNumber.h>

#include <cstdint>

static_assert(DECDPUN == 3, "three decimal digits per unit");
static_assert(DECNUMUNITS == 6, "sixteen digits need six units");
static_assert(sizeof(decNumber) == 24, "a stored decimal is 24 bytes");

// The compact interchange forms. The library holds these modules but Debian
// ships no header for them; only the functions used are declared.
#define DECIMAL32_Bytes 4
#define DECIMAL64_Bytes 8

extern "C" {
typedef struct
{
    uint8_t bytes[DECIMAL32_Bytes];
} decimal32;
typedef struct
{
    uint8_t bytes[DECIMAL64_Bytes];
} decimal64;

decimal32* decimal32FromString(decimal32*, const char*, decContext*);
char* decimal32ToString(const decimal32*, char*);
decimal32* decimal32FromNumber(decimal32*, const decNumber*, decContext*);
decNumber* decimal32ToNumber(const decimal32*, decNumber*);

decimal64* decimal64FromString(decimal64*, const char*, decContext*);
char* decimal64ToString(const decimal64*, char*);
decimal64* decimal64FromNumber(decimal64*, const decNumber*, decContext*);
decNumber* decimal64ToNumber(const decimal64*, decNumber*);
}
