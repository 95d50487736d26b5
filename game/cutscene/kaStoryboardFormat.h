// The attribute formats of the cutscene storyboard files (a small subset of
// XAML): property paths, key times, picture names.
#pragma once

#include <string>

// What an animation's Storyboard.TargetProperty drives.
enum kaStoryboardProperty {
  kPropertyNone = 0,
  kPropertyRotation = 1,    // RenderTransform ... RotateTransform.Angle, degrees
  kPropertyX = 2,           // RenderTransform ... TranslateTransform.X...
  kPropertyY = 3,           // RenderTransform ... TranslateTransform.Y...
  kPropertyOpacity = 4,     // Opacity
  kPropertyScaleX = 5,      // RenderTransform ... ScaleTransform.ScaleX
  kPropertyScaleY = 6,      // RenderTransform ... ScaleTransform.ScaleY
  kPropertyVisibility = 7,  // Visibility
  kPropertyToolTip = 8,     // ToolTip
};

// The property of a path such as "(UIElement.RenderTransform).(TransformGroup
// .Children)[2].(RotateTransform.Angle)": the name between the first "."
// after the first "(" and the first ")" decides; RenderTransform takes the
// transform and member of the last parenthesised part. A name matches a
// keyword that it begins (so "Opac" is Opacity). A path lacking a "(", a "."
// or a ")" in that order, or with an empty name, is kPropertyNone.
kaStoryboardProperty ParseStoryboardProperty(const std::wstring& path);

// "h:m:s" (each a number, seconds with a fraction) as seconds from the start;
// false unless it has exactly three parts that parse whole, none negative,
// and the sum is a finite float.
bool ParseStoryboardKeyTime(const std::wstring& text, float& seconds);

// A picture name with "EN" just before its last "." replaced by the language
// code; any other name (no ".", fewer than two characters before it) as it
// stands.
std::wstring LocaliseStoryboardPicture(const std::wstring& name, const std::wstring& languageCode);

// A name that stays inside the folder it is put in: not empty, not absolute,
// no drive, no empty or ".." part.
bool IsPlainRelativeName(const std::wstring& name);
