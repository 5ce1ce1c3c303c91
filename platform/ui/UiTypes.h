#pragma once
// The UI layer's entry points: its component types and its engine module.
namespace ragbox {

class Engine;
class UiModule;

/// Registers Canvas, UiRect, Text, Image, Selectable, Button, Toggle, Slider, InputField and
/// ScreenPanel (after the core types). Safe to call more than once.
void registerUiTypes();
/// Registers the types and adds the UI module to `engine` unless it has one; returns it.
/// Add it after the window's module so that its GUI hooks run inside the ImGui frame.
UiModule& installUiModule(Engine& engine);

}  // namespace ragbox
