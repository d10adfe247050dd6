// The script engine: contexts, values and reference-counted objects. A call that answers HXBool
// answers false when it fails, and may then have thrown a script exception, which stays pending in
// its context. Strings are UTF-8. `temporary` is always false.

#pragma once

#include "host/api/tables.h"
#include "host/api/types.h"

inline constexpr uint32_t kScriptTableVersion = 0x100;

using ESContext = struct ESContextRec*;
using ESVal = struct ESValRec*;
using ESObject = struct ESObjectRec*;
using ESScript = struct ESScriptRec*;
using ESBinding = struct ESBindingRec*;

enum ESValType : int32_t {
  kESBoolean = 0,
  kESNumber = 1,
  kESObject = 2,
  kESString = 3,
  kESUndefined = 4,
  kESNull = 5,
  kESText = 6,  // A string that was given as a text.
};

// Called when an exception has become pending. Answers whether it dealt with it.
using ESErrorProc = HXBool (*)(ESContext context, int32_t code, int32_t line, const char* message,
                               void* data);
// Answers whether to go on.
using ESNameVisitor = HXBool (*)(ESObject object, HXText name, void* data);
// Procedures that stand in for a property or a method. Each answers whether it succeeded.
using ESPropertyProc = HXBool (*)(ESObject object, const char* name, ESVal value);
using ESMethodProc = HXBool (*)(ESObject object, const char* name, ESObject arguments,
                                ESVal result);
using ESDestructProc = void (*)(ESObject object);

// The private data of an event is a cabinet under this name.
inline constexpr char kEventData[] = "Event";

namespace host {

HOST_CALL(kES, 1, CurrentScriptContext, ESContext());
HOST_CALL(kES, 3, NewScriptContext, ESContext(HXBool strict, HXBool debug, HXBool privileged));
HOST_CALL(kES, 4, DestroyScriptContext, void(ESContext context));
HOST_CALL(kES, 2, GlobalObject, ESObject(ESContext context));
HOST_CALL(kES, 36, ContextOfValue, ESContext(ESVal value));
HOST_CALL(kES, 61, ContextOfObject, ESContext(ESObject object));

HOST_CALL(kES, 5, AddScriptErrorProc,
          void(ESContext context, ESErrorProc procedure, int32_t order, void* data));
HOST_CALL(kES, 6, RemoveScriptErrorProc,
          void(ESContext context, ESErrorProc procedure, void* data));
// False when no exception is pending.
HOST_CALL(kES, 132, TakeScriptException, HXBool(ESContext context, ESVal exception));
HOST_CALL(kES, 133, RestoreScriptException, void(ESContext context, ESVal exception));
HOST_CALL(kES, 163, ClearScriptException, void(ESContext context));
HOST_CALL(kES, 134, NewErrorObject,
          ESObject(ESObject origin, const char* name, const char* message, const char* detail));

HOST_CALL(kES, 10, NewValue, ESVal(ESContext context, HXBool temporary));  // Undefined.
HOST_CALL(kES, 11, NewSignedValue, ESVal(ESContext context, HXBool temporary, int32_t number));
HOST_CALL(kES, 12, NewUnsignedValue, ESVal(ESContext context, HXBool temporary, uint32_t number));
HOST_CALL(kES, 13, NewBooleanValue, ESVal(ESContext context, HXBool temporary, HXBool truth));
HOST_CALL(kES, 14, NewDoubleValue, ESVal(ESContext context, HXBool temporary, double number));
HOST_CALL(kES, 15, NewStringValue, ESVal(ESContext context, HXBool temporary, const char* string));
HOST_CALL(kES, 16, NewObjectValue, ESVal(ESContext context, HXBool temporary, ESObject object));
HOST_CALL(kES, 116, NewTextValue, ESVal(ESContext context, HXBool temporary, HXText text));
HOST_CALL(kES, 17, CopyValue, ESVal(ESContext context, HXBool temporary, ESVal value));
HOST_CALL(kES, 18, ReleaseValue, void(ESVal value));

HOST_CALL(kES, 27, SetValueSigned, void(ESVal value, int32_t number));
HOST_CALL(kES, 28, SetValueUnsigned, void(ESVal value, uint32_t number));
HOST_CALL(kES, 29, SetValueBoolean, void(ESVal value, HXBool truth));
HOST_CALL(kES, 30, SetValueDouble, void(ESVal value, double number));
HOST_CALL(kES, 31, SetValueString, void(ESVal value, const char* string));
HOST_CALL(kES, 32, SetValueObject, void(ESVal value, ESObject object));
HOST_CALL(kES, 115, SetValueText, void(ESVal value, HXText text));
HOST_CALL(kES, 33, SetValueUndefined, void(ESVal value));
HOST_CALL(kES, 34, SetValueNull, void(ESVal value));

// These convert as a script would, except that only an object value has an object.
HOST_CALL(kES, 19, TypeOfValue, ESValType(ESVal value));
HOST_CALL(kES, 20, ValueAsSigned, int32_t(ESVal value));
HOST_CALL(kES, 21, ValueAsUnsigned, uint32_t(ESVal value));
HOST_CALL(kES, 22, ValueAsBoolean, HXBool(ESVal value));
HOST_CALL(kES, 23, ValueAsDouble, double(ESVal value));
HOST_CALL(kES, 117, NewTextOfValue, HXText(ESVal value));
HOST_CALL(kES, 26, AcquireObjectOfValue, ESObject(ESVal value, HXBool temporary));
// Both buffers go back through FreeScriptBuffer.
HOST_CALL(kES, 24, CopyValueString, char*(ESVal value, HXBool temporary));
HOST_CALL(kES, 25, CopyValueUnits, char16_t*(ESVal value, HXBool temporary));
HOST_CALL(kES, 7, FreeScriptBuffer, void(ESContext context, void* buffer, HXBool temporary));

// Arguments are an array, or null for none. These answer null when the class refuses them.
HOST_CALL(kES, 37, NewScriptObject,
          ESObject(ESContext context, HXBool temporary, const char* className, ESObject arguments));
HOST_CALL(kES, 38, NewDerivedObject,
          ESObject(ESContext context, HXBool temporary, const char* className, ESObject prototype,
                   ESObject parent));
HOST_CALL(kES, 59, NewArgumentList,
          ESObject(ESContext context, const ESVal* values, int32_t count, HXBool temporary));
// Releasing and dropping each give up one reference, however it was taken.
HOST_CALL(kES, 138, RetainScriptObject, void(ESObject object));
HOST_CALL(kES, 139, DropScriptObject, void(ESObject object));
HOST_CALL(kES, 40, ReleaseScriptObject, void(ESObject object));

HOST_CALL(kES, 104, ClassOfObject, const char*(ESObject object));
HOST_CALL(kES, 103, IsScriptArray, HXBool(ESObject object));
HOST_CALL(kES, 57, ScriptArrayLength, int32_t(ESObject array));
HOST_CALL(kES, 50, SetPrivateData, void(ESObject object, const char* name, void* data));
HOST_CALL(kES, 51, PrivateData, void*(ESObject object, const char* name));

// A property that does not exist reads as undefined.
HOST_CALL(kES, 53, ReadProperty, HXBool(ESObject object, ESVal key, ESVal result));
HOST_CALL(kES, 54, WriteProperty, HXBool(ESObject object, ESVal key, ESVal value));
HOST_CALL(kES, 48, DeleteProperty, HXBool(ESObject object, ESVal key));
HOST_CALL(kES, 52, VisitPropertyNames, void(ESObject object, ESNameVisitor visit, void* data));
HOST_CALL(kES, 55, CallMethod,
          HXBool(ESObject object, const char* name, ESObject arguments, ESVal result));
HOST_CALL(kES, 120, SetPropertyReadOnly, void(ESObject object, ESVal key, HXBool readOnly));
HOST_CALL(kES, 121, IsPropertyReadOnly, HXBool(ESObject object, ESVal key));
HOST_CALL(kES, 122, SetPropertyPermanent, void(ESObject object, ESVal key, HXBool permanent));
HOST_CALL(kES, 123, SetPropertyEnumerable, void(ESObject object, ESVal key, HXBool enumerable));

// The generic procedures serve the properties that the object does not have.
HOST_CALL(kES, 42, SetGenericReadProc, void(ESObject object, ESPropertyProc procedure));
HOST_CALL(kES, 43, SetGenericWriteProc, void(ESObject object, ESPropertyProc procedure));
HOST_CALL(kES, 140, GenericReadProc, ESPropertyProc(ESObject object));
HOST_CALL(kES, 141, GenericWriteProc, ESPropertyProc(ESObject object));
HOST_CALL(kES, 45, SetReadProc, void(ESObject object, ESVal key, ESPropertyProc procedure));
HOST_CALL(kES, 46, SetWriteProc, void(ESObject object, ESVal key, ESPropertyProc procedure));
HOST_CALL(kES, 47, SetMethodProc, void(ESObject object, ESVal key, ESMethodProc procedure));
HOST_CALL(kES, 49, SetDestructProc, void(ESObject object, ESDestructProc procedure));

// An event says on whose behalf a method runs. Ending it releases it.
HOST_CALL(kES, 8, EnterScriptContext, void(ESContext context));
HOST_CALL(kES, 96, NewScriptEvent, ESObject(ESContext context, HXBool temporary));
HOST_CALL(kES, 97, StartScriptEvent, void(ESObject event));
HOST_CALL(kES, 98, EndScriptEvent, void(ESObject event));
HOST_CALL(kES, 9, LeaveScriptContext, void(ESContext context));

// Only an engine that compiles scripts provides the rest.
HOST_CALL(kES, 75, NewScript,
          ESScript(ESContext context, HXBool temporary, const char* source, const char* name,
                   int32_t line));
HOST_CALL(kES, 129, NewScriptFromUnits,
          ESScript(ESContext context, HXBool temporary, const char16_t* source, const char* name,
                   int32_t line));
HOST_CALL(kES, 76, DestroyScript, void(ESScript script));
HOST_CALL(kES, 66, OpenScriptBinding, ESBinding(ESContext context, ESObject thisObject));
HOST_CALL(kES, 67, CloseScriptBinding, void(ESBinding binding));
// Answers 1 on success.
HOST_CALL(kES, 68, RunScript,
          int32_t(ESBinding binding, ESScript script, ESVal result, HXBool privileged));
HOST_CALL(kES, 111, ScriptObjectOfDocument, ESObject(PDDoc doc));
HOST_CALL(kES, 185, NewValueFromUrl,
          ESVal(ESContext context, HXBool temporary, const char* url, HXBool wait));

}  // namespace host
