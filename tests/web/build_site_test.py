#!/usr/bin/python3
"""The site builder honours every property the forms use, and refuses one it
does not know, so that a form edited in a designer cannot silently differ
on the page."""
import os
import sys
import unittest
import xml.etree.ElementTree as ET

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "web", "tools"))
import build_site  # noqa: E402


def widget(xml):
    return ET.fromstring(xml)


class BuildSiteTest(unittest.TestCase):
    def test_an_unknown_property_fails_the_build(self):
        w = widget('<widget class="QLabel" name="L"><property name="frameStyle"><number>1</number></property></widget>')
        with self.assertRaises(SystemExit) as raised:
            build_site.check_properties(w)
        self.assertIn("frameStyle", str(raised.exception))

    def test_italic_underline_and_colour_reach_the_style(self):
        w = widget('<widget class="QLabel" name="L">'
                   '<property name="fontItalic" stdset="0"><bool>true</bool></property>'
                   '<property name="fontUnderline" stdset="0"><bool>true</bool></property>'
                   '<property name="textColor" stdset="0"><string>blue</string></property></widget>')
        style, _ = build_site.Page([]).style(w, (11, False))
        self.assertEqual(style, "font-style:italic;text-decoration:underline;color:#00f")

    def test_a_colour_it_cannot_write_fails(self):
        w = widget('<widget class="QLabel" name="L"><property name="textColor" stdset="0"><string>teal</string>'
                   '</property></widget>')
        with self.assertRaises(SystemExit):
            build_site.check_properties(w)

    def test_every_form_of_the_program_is_honoured(self):
        resources = os.path.join(HERE, "..", "..", "resources")
        for name in ("calc.ui", "about.ui", "shaping.ui", "yarn.ui"):
            for w in ET.parse(os.path.join(resources, name)).getroot().iter("widget"):
                build_site.check_properties(w)


if __name__ == "__main__":
    unittest.main()
