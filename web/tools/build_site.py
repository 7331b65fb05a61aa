#!/usr/bin/python3
"""Builds the static web site: the page from the forms' descriptions (.ui),
so that the wide layout has the desktop's positions, sizes and fonts, plus
the script, style, service worker, manifest, icons and the metric-compatible
fonts cut down to the characters the page uses.

build_site.py SITE_DIR --resources DIR --static DIR --title T --maker-line L
              --email E --web-address W --payment P --payment P
"""
import argparse
import hashlib
import html
import json
import os
import shutil
import xml.etree.ElementTree as ET

FONTS = "/usr/share/fonts/truetype/liberation2"


def esc(text):
    return html.escape(text, quote=True)


def lines(widgets):
    """Children as a reader meets them: line by line, each from left to right.
    A widget whose middle is within the height of a line's first widget
    stands on that line ("[22] Петель в [10] См.")."""
    def geometry(w):
        return prop(w, "geometry") or (0, 0, 0, 0)
    out = []
    for w in sorted(widgets, key=lambda w: (geometry(w)[1], geometry(w)[0])):
        x, y, _, h = geometry(w)
        if out:
            _, top, _, height = geometry(out[-1][0])
            if top <= y + h / 2 <= top + height:
                out[-1].append(w)
                continue
        out.append([w])
    return [sorted(line, key=lambda w: geometry(w)[0]) for line in out]


# A line of fields and their words stays one line on a phone, wrapping when
# it must; buttons, radio buttons and boxes stand on their own.
INLINE = {"QLineEdit", "QLabel"}


def is_result(w):
    return w.get("class") == "QLabel" and (prop(w, "role") == "result" or (
        prop(w, "wordWrap") and w.get("name").endswith(("Head", "Note"))))


# Every property the forms use must be honoured here or named as not
# needed on the page, so that a form edited in a designer cannot silently
# differ in the browser: an unknown one fails the build.
HONOURED = {"geometry", "text", "title", "toolTip", "accessibleName", "accessibleDescription", "windowTitle",
            "buddy", "cellCaption", "role", "resultName", "picture", "plainText", "readOnly", "wordWrap",
            "fontPixelHeight", "fontBold", "fontItalic", "fontUnderline", "textColor", "frameShape", "cursor",
            "verticalScrollBarPolicy", "alignment"}
NOT_NEEDED = {
    "autoDefault": "the core decides what Enter does",
    "autoRaise": "tool buttons are flat on the page",
    "focusPolicy": "tool buttons take no focus on the page either",
    "checked": "the core says which button is checked",
    "currentIndex": "the core says which page shows",
    "maxLength": "32767, more than a field ever holds",
    "sizeGripEnabled": "a page has no size grip",
    "tabChangesFocus": "Tab leaves a text area on the page",
    "toolButtonStyle": "text only, as the page shows it",
    "textInteractionFlags": "text on a page can be selected",
    "frameShadow": "separators have one look on the page",
    "background": "the page's style gives each kind of widget its face",
    "fontFamily": "the page uses the metric-compatible Liberation Sans, as the desktop does",
    "hint": "the tool tip says it",
}
COLOURS = {"black": "#000", "blue": "#00f"}
ALIGNMENTS = {"Qt::AlignLeft|Qt::AlignTop"}


def check_properties(widget):
    for p in widget.findall("property"):
        name = p.get("name")
        if name not in HONOURED and name not in NOT_NEEDED:
            raise SystemExit(f"build_site: property {name} of {widget.get('name')} is not honoured on the page")
    if prop(widget, "alignment") not in (None, *ALIGNMENTS):
        raise SystemExit(f"build_site: alignment {prop(widget, 'alignment')} of {widget.get('name')} is not honoured")
    if prop(widget, "textColor") not in (None, *COLOURS):
        raise SystemExit(f"build_site: colour {prop(widget, 'textColor')} of {widget.get('name')} is not honoured")


def prop(widget, name):
    for p in widget.findall("property"):
        if p.get("name") == name:
            child = list(p)[0]
            if child.tag == "rect":
                return tuple(int(child.find(k).text) for k in ("x", "y", "width", "height"))
            if child.tag in ("string", "cstring", "enum", "set"):
                return child.text or ""
            if child.tag == "number":
                return int(child.text)
            if child.tag == "bool":
                return child.text == "true"
    return None


class Page:
    def __init__(self, tabstops):
        self.tabstops = tabstops
        self.texts = set()
        self.css = []  # the geometry and fonts, as rules by id: no inline styles
        self.prefix = ""  # the About form's names repeat the main form's: its ids get one
        self.announces = False  # a window: it says the core's announcements itself

    def style(self, w, font):
        g = prop(w, "geometry")
        parts = []
        if g:
            x, y, wd, h = g
            parts.append(f"left:{x}px;top:{y}px;width:{wd}px;height:{h}px")
        size = prop(w, "fontPixelHeight")
        bold = prop(w, "fontBold")
        if size is not None:
            font = (size, font[1])
        if bold is not None:
            font = (font[0], bold)
        if size is not None or bold is not None:
            parts.append(f"font-size:{font[0]}px;font-weight:{'bold' if font[1] else 'normal'}")
        if prop(w, "fontItalic"):
            parts.append("font-style:italic")
        if prop(w, "fontUnderline"):
            parts.append("text-decoration:underline")
        if prop(w, "textColor"):
            parts.append(f"color:{COLOURS[prop(w, 'textColor')]}")
        if prop(w, "verticalScrollBarPolicy") == "Qt::ScrollBarAlwaysOn":
            parts.append("overflow-y:scroll")
        if prop(w, "cursor") == "PointingHandCursor":
            parts.append("cursor:pointer")
        return ";".join(parts), font

    def tabindex(self, name):
        # The Tab order is the calculator's (the page asks it on every Tab);
        # the document keeps the reading order.
        return ""

    def widget(self, w, font, radio_group):
        check_properties(w)
        cls, name = w.get("class"), self.prefix + w.get("name")
        style, font = self.style(w, font)
        text = prop(w, "text") or prop(w, "title") or ""
        self.texts.add(text)
        acc = prop(w, "accessibleName")
        aria = f' aria-label="{esc(acc)}"' if acc else ""
        kids = lambda group=radio_group: self.children(w, font, group)
        box_id = name + "-box" if cls in ("QRadioButton", "QCheckBox") else name
        if style:
            self.css.append(f"#{box_id}{{{style}}}")
        if cls == "QFrame":
            shape = prop(w, "frameShape") or ""
            if "VLine" in shape:
                return f'<div id="{name}" class="sep"></div>'
            role = ' role="toolbar"' if prop(w, "role") == "toolbar" else ""
            return f'<div id="{name}" class="frame"{role}>{kids()}</div>'
        if cls == "QToolButton":
            tip = prop(w, "toolTip") or ""
            return (f'<button type="button" id="{name}" class="tool" tabindex="-1" title="{esc(tip)}">'
                    f'{esc(text)}</button>')
        if cls == "QPushButton":
            return f'<button type="button" id="{name}" class="push"{self.tabindex(name)}>{esc(text)}</button>'
        if cls in ("QRadioButton", "QCheckBox"):
            kind = "radio" if cls == "QRadioButton" else "checkbox"
            return (f'<label class="check" id="{box_id}"><input type="{kind}" id="{name}" name="{radio_group}"'
                    f'{self.tabindex(name)}><span data-caption="{name}">{esc(text)}</span></label>')
        if cls == "QGroupBox":
            return (f'<div role="group" id="{name}" class="group" aria-labelledby="{name}-title">'
                    f'<span class="legend" id="{name}-title" data-caption="{name}">{esc(text)}</span>'
                    f'{kids(name)}</div>')
        if cls == "QLineEdit":
            field = (f'<input type="text" id="{name}" class="edit" inputmode="decimal" autocomplete="off" '
                     f'spellcheck="false"{aria}{self.tabindex(name)} value="{esc(text)}">')
            cell = prop(w, "cellCaption")
            if cell:
                # A field of a grid: its column's caption stands over it on a
                # phone, where the grid becomes one card a row.
                self.texts.add(cell)
                return f'<label class="cell"><span class="cell-caption" aria-hidden="true">{esc(cell)}</span>{field}</label>'
            return field
        if cls == "QLabel":
            if prop(w, "role") == "column":
                return f'<span id="{name}" class="label column" aria-hidden="true">{esc(text)}</span>'
            if prop(w, "picture"):
                return f'<img id="{name}" src="about.jpg" alt="{esc(acc or "")}">'
            if is_result(w):
                # Named "what it shows: what it shows now" by the page's script.
                label = prop(w, "resultName") or prop(w, "accessibleDescription") or ""
                # A window that announces its heads itself keeps its results quiet.
                live = "" if self.announces else ' aria-live="polite"'
                return (f'<output id="{name}" class="label result"{live} '
                        f'aria-label="{esc(label)}" data-context="{esc(label)}">{esc(text)}</output>')
            if prop(w, "role") == "link":
                return f'<a id="{name}" class="label link" href="#">{esc(text)}</a>'
            buddy = prop(w, "buddy") and self.prefix + prop(w, "buddy")
            tag = f'label for="{buddy}"' if buddy else "span"
            wrap = " wrap" if prop(w, "wordWrap") else ""
            return f'<{tag} id="{name}" class="label{wrap}">{esc(text)}</{tag.split()[0]}>'
        if cls == "QPlainTextEdit":
            return f'<textarea id="{name}" class="memo" readonly{aria}{self.tabindex(name)}></textarea>'
        if cls == "QStatusBar":
            return f'<div id="{name}" class="status"><span id="MakerLine"></span></div>'
        if cls == "QTabWidget":
            pages = w.findall("widget")
            # The tab takes its id from the form's tab that names this page.
            tabs = "".join(
                f'<button type="button" role="tab" class="tab" '
                f'aria-controls="{p.get("name")}">{esc(p.find("attribute/string").text)}</button>'
                for p in pages)
            body = "".join(f'<div role="tabpanel" id="{p.get("name")}" class="panel">'
                           f'{self.children(p, font, p.get("name"))}</div>'
                           for p in pages)
            return f'<div id="{name}" class="tabs"><div role="tablist" class="tablist">{tabs}</div>{body}</div>'
        if cls == "QWidget":
            return f'<div id="{name}" class="frame">{kids()}</div>'
        raise SystemExit(f"build_site: no rule for {cls} {name}")

    def children(self, w, font, group):
        """The children line by line. A line of fields and words is kept
        together; on a line with a button, the button comes after the fields
        it uses and its results right below it."""
        def html(widgets, wrap):
            inner = "".join(self.widget(c, font, group) for c in widgets)
            return f'<div class="line">{inner}</div>' if wrap and len(widgets) > 1 else inner
        out = []
        for line in lines(w.findall("widget")):
            classes = {c.get("class") for c in line}
            if classes <= INLINE:
                out.append(html(line, True))
            elif classes <= INLINE | {"QPushButton"}:
                results = [c for c in line if is_result(c)]
                words = [c for c in line if c.get("class") in INLINE and not is_result(c)]
                buttons = [c for c in line if c.get("class") == "QPushButton"]
                out.append(html(words, True) + html(buttons, False) + html(results, True))
            else:
                out.append(html(line, False))
        return "".join(out)

    def form(self, path, tag, prefix=""):
        """A form as the element `tag`. A window (a dialog) says the core's
        announcements through a status line of its own, since a modal dialog
        hides every other from a screen reader."""
        root = ET.parse(path).getroot()
        w = root.find("widget")
        check_properties(w)
        self.prefix = prefix
        self.announces = tag == "dialog"
        self.tabstops = [prefix + t.text for t in root.findall("tabstops/tabstop")]
        style, font = self.style(w, (11, False))
        self.css.append(f"#{w.get('name')}{{{style}}}")
        body = self.children(w, font, w.get("name"))
        if self.announces:
            body += '<p class="sr-only announcer" role="status"></p>'
        title = prop(w, "windowTitle") or ""
        self.texts.add(title)
        return f'<{tag} id="{w.get("name")}" class="form" aria-label="{esc(title)}">{body}</{tag}>', title


def subset_fonts(site, texts):
    from fontTools import subset
    chars = "".join(sorted(set("".join(texts)) | set(
        "0123456789.,:;-+−—() *АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдеёжзийклмнопрстуфхцчшщъыьэюя"
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz'!?@/&%«»\"")))
    for style in ("Regular", "Bold"):
        options = subset.Options()
        options.flavor = "woff2"
        options.layout_features = []
        options.name_IDs = []
        options.hinting = False
        font = subset.load_font(f"{FONTS}/LiberationSans-{style}.ttf", options)
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=chars)
        subsetter.subset(font)
        subset.save_font(font, os.path.join(site, f"LiberationSans-{style}.woff2"), options)


def main():
    a = argparse.ArgumentParser()
    a.add_argument("site")
    a.add_argument("--resources", required=True)
    a.add_argument("--static", required=True)
    a.add_argument("--title", required=True)
    a.add_argument("--maker-line", required=True)
    a.add_argument("--email", required=True)
    a.add_argument("--web-address", required=True)
    a.add_argument("--payment", action="append", default=[])
    args = a.parse_args()
    os.makedirs(args.site, exist_ok=True)
    page = Page([])
    calc, _ = page.form(os.path.join(args.resources, "calc.ui"), "main")
    # The page's heading, for a screen reader: the window's title bar says it on the desktop.
    calc = calc.replace(">", f'><h1 class="sr-only">{esc(args.title)}</h1>', 1)
    about, _ = page.form(os.path.join(args.resources, "about.ui"), "dialog", prefix="About")
    shaping, _ = page.form(os.path.join(args.resources, "shaping.ui"), "dialog")
    yarn, _ = page.form(os.path.join(args.resources, "yarn.ui"), "dialog")
    # The About labels come from the core; the page needs only these two.
    settings = {"title": args.title, "makerLine": args.maker_line}
    page.texts.update(args.payment + [args.title, args.maker_line, args.email, args.web_address])
    template = open(os.path.join(args.static, "index.html.in"), encoding="utf-8").read()
    out = (template.replace("@CALC@", calc).replace("@ABOUT@", about).replace("@SHAPING@", shaping).replace("@YARN@", yarn)

           .replace("@SETTINGS@", esc(json.dumps(settings, ensure_ascii=False))))
    open(os.path.join(args.site, "index.html"), "w", encoding="utf-8").write(out)
    # Geometry for the wide layout only: a phone gets one column.
    open(os.path.join(args.site, "forms.css"), "w", encoding="utf-8").write(
        "@media (min-width: 620px) and (not (pointer: coarse)) {\n" + "\n".join(page.css) + "\n}\n")
    for name in os.listdir(args.static):
        if not name.endswith(".in"):
            shutil.copy(os.path.join(args.static, name), args.site)
    for size in (48, 128, 256):
        shutil.copy(os.path.join(args.resources, f"icon-{size}.png"), args.site)
    shutil.copy(os.path.join(args.resources, "icon.svg"), args.site)
    shutil.copy(os.path.join(args.resources, "about.jpg"), args.site)
    subset_fonts(args.site, page.texts)
    # The service worker caches a version named by the site's content.
    digest = hashlib.sha256()
    for name in sorted(os.listdir(args.site)):
        if name != "sw.js" and os.path.isfile(os.path.join(args.site, name)):
            digest.update(name.encode() + open(os.path.join(args.site, name), "rb").read())
    sw = open(os.path.join(args.static, "sw.js"), encoding="utf-8").read().replace("@VERSION@", digest.hexdigest()[:16])
    files = sorted(n for n in os.listdir(args.site) if os.path.isfile(os.path.join(args.site, n)))
    sw = sw.replace("@FILES@", json.dumps(["./"] + [f for f in files if f != "sw.js"]))
    open(os.path.join(args.site, "sw.js"), "w", encoding="utf-8").write(sw)


if __name__ == "__main__":
    main()
