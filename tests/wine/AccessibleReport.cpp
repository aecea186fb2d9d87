// SPDX-FileCopyrightText: 2026 The Orvantel developers
//
// SPDX-License-Identifier: MIT

#include "AccessibleReport.h"

#include <oleacc.h>

#include "JsonWriter.h"
#include "WindowReport.h"

namespace orvantel::probe {

namespace {

// Each control is asked for its own object, as a screen reader does when the
// control takes the focus; the object answers for the control itself.
void ReportControl(JsonWriter& json, HWND control) {
  json.Open('{');
  json.Key("hwnd");
  json.Number(static_cast<long long>(reinterpret_cast<INT_PTR>(control)));
  IAccessible* object = nullptr;
  // __uuidof: oleacc.dll's own IID_IAccessible is data that mingw-w64's import
  // library would bind to its import thunk.
  if (SUCCEEDED(AccessibleObjectFromWindow(control, static_cast<DWORD>(OBJID_CLIENT),
                                           __uuidof(IAccessible),
                                           reinterpret_cast<void**>(&object)))) {
    VARIANT self;
    VariantInit(&self);
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    BSTR name = nullptr;
    json.Key("name");
    if (SUCCEEDED(object->get_accName(self, &name)) && name != nullptr) {
      json.String(Utf8(std::wstring(name, SysStringLen(name))));
    } else {
      json.Null();
    }
    SysFreeString(name);
    VARIANT role;
    VariantInit(&role);
    json.Key("role");
    if (SUCCEEDED(object->get_accRole(self, &role)) && role.vt == VT_I4) {
      json.Number(role.lVal);
    } else {
      json.Null();
    }
    VariantClear(&role);
    object->Release();
  }
  json.Close('}');
}

bool RunsOnWine() {
  const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
  return ntdll != nullptr && GetProcAddress(ntdll, "wine_get_version") != nullptr;
}

}  // namespace

std::string ReportAccessible(HWND window) {
  const HRESULT com = CoInitialize(nullptr);
  JsonWriter json;
  json.Open('{');
  json.Key("wine");
  json.Bool(RunsOnWine());
  json.Key("controls");
  json.Open('[');
  if (window != nullptr) {
    for (HWND control : Children(window)) ReportControl(json, control);
  }
  json.Close(']');
  json.Close('}');
  if (SUCCEEDED(com)) CoUninitialize();
  return json.Text();
}

}  // namespace orvantel::probe
