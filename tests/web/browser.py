# SPDX-FileCopyrightText: 2026 The Orvantel developers
#
# SPDX-License-Identifier: MIT

"""The built page served on localhost, and the three browser engines that drive it.

Chromium through chromedriver and WebKitGTK through WebKitWebDriver (its
MiniBrowser, in an Xvfb of its own), both with python3-selenium; Firefox ESR
over WebDriver BiDi, which it speaks itself (Debian has no geckodriver), with
python3-websocket. The tests speak to one small interface, `Browser`, so that one
list of cases runs in every engine; `can` says which steps an engine cannot do.
The server is Python's own http.server on 127.0.0.1, serving the built folder only.
"""

import base64
import contextlib
import io
import itertools
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image
from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.by import By
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.keys import Keys  # noqa: F401 (the tests take the key names from here)

# tests/, for the kit that the harnesses share.
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent))
from kit.driver import CONTROL_OF, Driver  # noqa: E402
from kit.xsession import XSession  # noqa: E402

ENGINES = ["chromium", "firefox", "webkit"]


def find_program(setting, *names):
    """The program named by an environment setting, or the first of names on the PATH."""
    for candidate in filter(None, [os.environ.get(setting), *names]):
        path = shutil.which(candidate)
        if path:
            return path
    raise SystemExit(f"none of {names} found; set {setting}")


class Server:
    """Python's http.server for one folder on 127.0.0.1; stopped and started again
    on the same port (the same origin, so the page's worker and caches stay), it
    stands for a network that comes and goes."""

    def __init__(self, folder):
        self.folder = folder
        self.port = 0
        self.process = None
        self.start()

    def start(self):
        self.process = subprocess.Popen(
            [sys.executable, "-u", "-m", "http.server", str(self.port), "--bind", "127.0.0.1",
             "-d", self.folder],
            stdout=subprocess.PIPE,
            stderr=subprocess.DEVNULL,
            text=True,
        )
        # "Serving HTTP on 127.0.0.1 port 41234 (http://127.0.0.1:41234/) ..."
        banner = self.process.stdout.readline()
        self.port = int(banner.split(" port ")[1].split()[0])
        self.address = f"http://127.0.0.1:{self.port}/"

    def stop(self):
        if self.process:
            self.process.terminate()
            self.process.wait()
            self.process = None


@contextlib.contextmanager
def serve(folder):
    """Serves folder on localhost; yields the base address, ending in "/"."""
    server = Server(folder)
    try:
        yield server.address
    finally:
        server.stop()


# Each control's box in the form, and the form's own: x, y, width, height in
# CSS px from the form's top left, by the control's id.
FORM_BOXES_JS = """
    const form = document.getElementById('Form1').getBoundingClientRect();
    const boxes = {Form1: [0, 0, form.width, form.height]};
    for (const e of document.querySelectorAll('#Form1 > *')) {
      const r = e.getBoundingClientRect();
      boxes[e.id] = [r.left - form.left, r.top - form.top, r.width, r.height];
    }
    return boxes;"""


def element_js(body):
    """A script body with `el`, the element whose id is the first argument."""
    return "const el = document.getElementById(arguments[0]);" + body


class Browser:
    """What the tests ask of an engine. Scripts are function bodies that take
    `arguments` and may return a promise; controls are named by their id."""

    name = ""
    # Steps this engine cannot take: each test that needs one says so and skips
    # only that step.
    cannot = {}
    width, height = 480, 320
    # The reader's own settings an engine is started with (see `start`).
    reader = {}

    def can(self, step):
        return step not in self.cannot

    def open(self, url, locale="pt-BR"):
        """Loads url in the locale and waits until the page has its module, or has
        said that it cannot load it."""
        self.set_locale(locale)
        # The document before is marked: on a busy machine an engine can return
        # from the navigation while it still shows the old page.
        self.run("window.orvantelOpening = 1")
        self.navigate(url)
        deadline = time.monotonic() + 10
        while not self.started():
            if time.monotonic() > deadline:
                raise TimeoutError(f"{url} did not start in {self.name}")
            time.sleep(0.05)

    def started(self):
        try:
            return self.run("return window.orvantelOpening === undefined && "
                            "!!document.getElementById('Form1') && "
                            "!document.getElementById('Form1').ariaBusy")
        except (RuntimeError, WebDriverException):  # the old document went as the script ran
            return False

    def box(self, control):
        """The control's box in CSS px of the viewport: x, y, width, height."""
        return self.run(element_js(
            "el.scrollIntoView({block: 'nearest'}); const r = el.getBoundingClientRect();"
            "return [r.x, r.y, r.width, r.height]"), control)

    def field_max_length(self, kind):
        """The length limit of a field kind ("Coefficient", "Exponent"), as the
        module's command says it, asked of a module of the open page's own."""
        return self.run("return createOrvantelModule().then("
                        "(m) => m.fieldMaxLength(m.FieldKind[arguments[0]]))", kind)

    def take_as_keys(self, entries):
        """For each (control, text) of entries, whether the field takes every
        character of text typed as a key, as the module's key filter judges it
        for the field's kind (the page's table of its controls says which)."""
        return self.run(
            "return createOrvantelModule().then((m) => arguments[0].map(([id, text]) => {"
            "  const kind = m.FieldKind[controls.find((c) => c.id === id).fieldKind];"
            "  return [...text].every((c) => m.judgeKey(kind, c.codePointAt(0)) === m.KeyVerdict.Accept);"
            "}))", [list(entry) for entry in entries])

    def click(self, control):
        x, y, width, height = self.box(control)
        self.click_at(x + width / 2, y + height / 2)

    def value(self, control):
        return self.run(element_js("return el.value"), control)

    def focused(self):
        return self.run("return document.activeElement && document.activeElement.id")

    def focus(self, control):
        """Gives the control the focus as a script does, with no key or click."""
        self.run(element_js("el.focus()"), control)

    def png(self):
        """The viewport's picture, in device pixels."""
        raise NotImplementedError

    def close(self):
        raise NotImplementedError


class PageDriver(Driver):
    """The page in one engine, driven as the journeys drive every platform."""

    # xdotool's key names, as the drivers' keys.
    KEYS = {"Return": Keys.ENTER, "Tab": Keys.TAB, "BackSpace": Keys.BACKSPACE, "End": Keys.END,
            "Home": Keys.HOME, "space": Keys.SPACE, "Insert": Keys.INSERT}
    MODIFIERS = {"shift": Keys.SHIFT, "ctrl": Keys.CONTROL}

    def __init__(self, browser):
        self.b = browser

    def retype(self, control, text):
        """Clicks into a field, deletes what it holds with End and Backspace, types text."""
        self.b.click(control)
        self.b.keys(Keys.END, *[Keys.BACKSPACE] * 4, text)

    def paste(self, control, text):
        """Puts text in an emptied field as a paste: Shift+Insert where the engine
        has a paste key; WebKit pastes only from its context menu, which no
        driver reaches, so there the text is set as a paste would leave it."""
        self.retype(control, "")
        if self.b.can("paste keys"):
            if self.b.put_on_clipboard(text) != "ok":
                raise RuntimeError(f"{self.b.name} put nothing on the clipboard")
            self.b.chord(Keys.SHIFT, Keys.INSERT)
        else:
            self.b.run(element_js("el.value = arguments[1]"), control, text)

    def enter(self, field, text):
        control = CONTROL_OF[field]
        if self.b.take_as_keys([(control, text)])[0]:
            self.retype(control, text)
        else:
            self.paste(control, text)

    def press(self, *keys):
        for key in keys:
            *modifier, name = key.split("+")
            if modifier:
                self.b.chord(self.MODIFIERS[modifier[0]], self.KEYS.get(name, name))
            else:
                self.b.keys(self.KEYS.get(name, name))

    def click(self, control):
        self.b.click(control)

    def result(self):
        return self.b.value("edres")

    def error_box(self):
        if not self.b.run(element_js("return el.open"), "errorBox"):
            return None
        return self.b.run(element_js("return el.textContent"), "errorText")

    def picture(self, path):
        pathlib.Path(path).write_bytes(self.b.png())


class SeleniumBrowser(Browser):
    """Chromium and WebKit, over classic WebDriver."""

    driver = None

    def navigate(self, url):
        self.driver.get(url)

    def reload(self):
        """As the toolbar's reload button."""
        self.driver.refresh()

    def run(self, body, *arguments):
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "Promise.resolve((function () {" + body + "}).apply(null, arguments))"
            ".then(done, (e) => done({scriptError: String(e)}))",
            *arguments,
        )

    def keys(self, *keys):
        ActionChains(self.driver).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.driver).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def click_at(self, x, y):
        # selenium moves the pointer over 250 ms by default: a quarter of a second a click.
        actions = ActionBuilder(self.driver, duration=0)
        actions.pointer_action.move_to_location(round(x), round(y)).click()
        actions.perform()

    def has_accessible(self, control, name, role):
        found = self.driver.find_element(By.ID, control)
        return (found.accessible_name, found.aria_role) == (name, role)

    def png(self):
        return self.driver.get_screenshot_as_png()

    def close(self):
        self.driver.quit()


class Chromium(SeleniumBrowser):
    """Headless Chromium with a new empty profile; its DevTools protocol gives
    the locale, touch, a phone's screen, drops and input methods."""

    name = "chromium"

    def __init__(self, display=None, reader=None):
        """Headless, or a visible window on the X display given."""
        self.reader = reader or {}
        self.profile = tempfile.mkdtemp(prefix="orvantel-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = find_program("CHROMIUM", "chromium", "chromium-browser")
        flags = [
            *([] if display else ["--headless"]),
            "--disable-gpu",
            "--disable-quic",
            "--no-first-run",
            # Without these Chromium keeps calling home, which a closed network refuses.
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            f"--user-data-dir={self.profile}",
            f"--window-size={self.width},{self.height}",
        ]
        # Chromium will not start as root with its sandbox; users are not root.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            flags.append("--no-sandbox")
        for flag in flags:
            options.add_argument(flag)
        options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
        if "minimum font size" in self.reader:
            options.add_experimental_option("prefs", {"webkit": {"webprefs": {
                "minimum_font_size": self.reader["minimum font size"]}}})
        service = Service(find_program("CHROMEDRIVER", "chromedriver"),
                          env={**os.environ, "DISPLAY": display} if display else None)
        self.driver = webdriver.Chrome(service=service, options=options)
        self.cdp = self.driver.execute_cdp_cmd
        features = [{"name": "prefers-color-scheme", "value": "dark"}] if self.reader.get("dark") else []
        if self.reader.get("forced colors"):
            features.append({"name": "forced-colors", "value": "active"})
        if features:
            self.cdp("Emulation.setEmulatedMedia", {"features": features})

    @contextlib.contextmanager
    def without_webassembly(self):
        """Pages opened in the block run as in a browser without WebAssembly."""
        script = self.cdp("Page.addScriptToEvaluateOnNewDocument",
                          {"source": "delete globalThis.WebAssembly"})["identifier"]
        try:
            yield
        finally:
            self.cdp("Page.removeScriptToEvaluateOnNewDocument", {"identifier": script})

    def set_locale(self, locale):
        # An override must be cleared before another one is set.
        self.cdp("Emulation.setLocaleOverride", {})
        self.cdp("Emulation.setLocaleOverride", {"locale": locale})

    def viewport(self, width, height, scale=1, mobile=False):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": height, "deviceScaleFactor": scale, "mobile": mobile})
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": mobile, "maxTouchPoints": 5})

    def tap(self, control):
        x, y, width, height = self.box(control)
        point = {"x": x + width / 2, "y": y + height / 2}
        for kind, points in [("touchStart", [point]), ("touchEnd", [])]:
            self.cdp("Input.dispatchTouchEvent", {"type": kind, "touchPoints": points})

    def put_on_clipboard(self, text):
        origin = self.run("return location.origin")
        self.cdp("Browser.grantPermissions",
                 {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"], "origin": origin})
        return self.run("return navigator.clipboard.writeText(arguments[0]).then(() => 'ok')", text)

    def console_errors(self):
        """What the console said since the last call, as errors."""
        return [e["message"] for e in self.driver.get_log("browser") if e["level"] == "SEVERE"]

    def close(self):
        super().close()
        shutil.rmtree(self.profile, ignore_errors=True)


def glibc_locale(locale, folder):
    """WebKit takes its JavaScript locale from the C library's: makes the locale's
    data in folder (for LOCPATH, so nothing on the machine changes) and returns
    the environment that selects it."""
    if locale == "en-US":
        return {"LC_ALL": "C.UTF-8"}  # WebKit's default for the C locale is en-US
    name = locale.replace("-", "_") + ".UTF-8"
    target = pathlib.Path(folder) / name
    if not target.exists():
        subprocess.run(["localedef", "-i", locale.replace("-", "_"), "-f", "UTF-8", str(target)],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return {"LC_ALL": name, "LOCPATH": str(folder)}


class WebKit(SeleniumBrowser):
    """WebKitGTK's MiniBrowser under Xvfb. Its window is never narrower than
    447 px, so a phone's width is an iframe of that width at the top left; its
    locale is the process's, so a new locale starts a new browser. Two sessions
    at once take each other's keyboard focus: run one at a time."""

    name = "webkit"
    cannot = {
        "touch": "WebKitWebDriver has no touch input on GTK",
        "input method": "no way to send an input method's composition",
        "drop": "no way to drop text onto the page",
        "fonts used": "no way to read which fonts drew a text",
        "paste keys": "Shift+Insert pastes nothing in WebKitGTK; its one paste key is Ctrl+V, "
                      "which the page refuses, so only the context menu pastes",
        "console": "no way to read the console",
        "pixel ratio": "MiniBrowser draws at the screen's pixel ratio, 1",
        "resize": "MiniBrowser's window is no narrower than 447 px, and the frame that "
                  "stands in for a phone is made with the page",
        "no WebAssembly": "no way to run a script before the page's own",
    }

    def __init__(self, reader=None):
        self.reader = reader or {}
        for setting in self.reader:
            if setting != "dark":
                raise ValueError(f"MiniBrowser has no setting for {setting}")
        self.stack = contextlib.ExitStack()
        # A window manager gives the window the focus, as on a desktop; without
        # one WebKit's page never has it, and draws neither caret nor focus ring.
        self.display = self.stack.enter_context(XSession()).display
        self.locales = self.stack.enter_context(tempfile.TemporaryDirectory(prefix="orvantel-locale-"))
        self.locale = None
        self.frame = None
        self.window = (self.width, self.height + 100)

    def start(self, locale):
        if self.driver:
            self.driver.quit()
        environment = {"DISPLAY": self.display, **glibc_locale(locale, self.locales)}
        saved = {name: os.environ.get(name) for name in ["DISPLAY", "LC_ALL", "LOCPATH"]}
        os.environ.update(environment)
        try:
            options = webdriver.WebKitGTKOptions()
            options.binary_location = find_program(
                "MINIBROWSER", "MiniBrowser", "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser",
                "/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser")
            options.add_argument("--automation")
            if self.reader.get("dark"):
                options.add_argument("--dark-mode")
            self.driver = webdriver.WebKitGTK(
                options=options,
                executable_path=find_program("WEBKITWEBDRIVER", "WebKitWebDriver"),
                service_log_path=os.devnull,
            )
        finally:
            for name, value in saved.items():
                if value is None:
                    os.environ.pop(name, None)
                else:
                    os.environ[name] = value
        self.locale = locale
        self.resize()
        # The window manager gives the new window the focus a moment after it maps.
        deadline = time.monotonic() + 5
        while not self.driver.execute_script("return document.hasFocus()"):
            if time.monotonic() > deadline:
                raise TimeoutError("MiniBrowser's window did not get the focus")
            time.sleep(0.05)

    def resize(self):
        if self.driver and not self.frame:
            self.driver.set_window_size(*self.window)

    def set_locale(self, locale):
        if locale != self.locale:
            self.start(locale)

    def put_on_clipboard(self, text):
        """Through the X server's clipboard, as another program would (xclip)."""
        subprocess.run([find_program("XCLIP", "xclip"), "-selection", "clipboard", "-i"],
                       input=text.encode(), env={**os.environ, "DISPLAY": self.display}, check=True)
        return "ok"

    def navigate(self, url):
        self.driver.switch_to.default_content()
        if self.frame:
            # The page in a frame of the phone's width, at the window's top left.
            width, height = self.frame
            harness = (
                "<!DOCTYPE html><body style='margin:0'><iframe style='position:fixed;left:0;top:0;"
                f"border:0;width:{width}px;height:{height}px' src='{url}'></iframe>"
            )
            self.driver.get("data:text/html;charset=utf-8," + harness)
        else:
            self.driver.get(url)
        if self.frame:
            self.driver.switch_to.frame(0)

    def viewport(self, width, height, scale=1, mobile=False):
        frame = (width, height) if width < 447 else None
        # After a page outside a frame, MiniBrowser leaves the frame blank: a
        # new browser draws it.
        if frame and not self.frame and self.driver and self.driver.current_url.startswith("http"):
            self.frame = frame
            self.start(self.locale)
        self.frame = frame
        # The window's frame and toolbar take about 100 px of its height.
        self.window = (max(width, 447), height + 100)
        self.resize()

    def png(self):
        picture = self.driver.get_screenshot_as_png()
        if not self.frame:
            return picture
        out = io.BytesIO()
        Image.open(io.BytesIO(picture)).crop((0, 0, *self.frame)).save(out, "PNG")
        return out.getvalue()

    def close(self):
        if self.driver:
            self.driver.quit()
        self.stack.close()


class Firefox(Browser):
    """Headless Firefox ESR over WebDriver BiDi."""

    name = "firefox"
    cannot = {
        "input method": "WebDriver BiDi has no input method's composition",
        "drop": "WebDriver BiDi has no drop of text",
        "fonts used": "no way to read which fonts drew a text",
    }

    def __init__(self, display=None, reader=None):
        """Headless, or a visible window on the X display given."""
        import websocket  # Debian's python3-websocket; only Firefox needs it

        self.websocket = websocket
        self.display = display
        self.reader = reader or {}
        self.profile = tempfile.mkdtemp(prefix="orvantel-firefox-")
        self.size = None  # the viewport a test asked for, kept across a new start
        self.preloads = {}  # the preload scripts in force: declaration → id
        self.launch("pt-BR")

    def launch(self, locale):
        """Starts Firefox in the locale. The language is a preference read at the
        start, which every supported ESR has (WebDriver BiDi's locale emulation
        came later than ESR 140), so another locale is another start."""
        prefs = {
            "intl.locale.requested": locale,
            # A closed network refuses these; they only slow the start.
            "browser.shell.checkDefaultBrowser": False,
            "datareporting.policy.dataSubmissionEnabled": False,
            "toolkit.telemetry.reportingpolicy.firstRun": False,
            "app.update.disabledForTesting": True,
            "browser.safebrowsing.update.enabled": False,
            "extensions.update.enabled": False,
            "network.captive-portal-service.enabled": False,
            "network.connectivity-service.enabled": False,
            "browser.newtabpage.enabled": False,
            "browser.startup.homepage": "about:blank",
            "services.settings.server": "http://127.0.0.1:9/",
        }
        if self.reader.get("dark"):
            prefs["layout.css.prefers-color-scheme.content-override"] = 0
        if self.reader.get("forced colors"):
            prefs["browser.display.document_color_use"] = 2
        if "minimum font size" in self.reader:
            prefs["font.minimum-size.x-western"] = self.reader["minimum font size"]
        if self.reader.get("text zoom only"):
            prefs["browser.zoom.full"] = False
        (pathlib.Path(self.profile) / "user.js").write_text(
            "".join(f"user_pref({json.dumps(k)}, {json.dumps(v)});\n" for k, v in prefs.items())
        )
        self.locale = locale
        self.log = open(pathlib.Path(self.profile) / "firefox.log", "w+")
        display = self.display
        self.process = subprocess.Popen(
            [find_program("FIREFOX", "firefox-esr", "firefox"), *([] if display else ["--headless"]),
             "--no-remote", "--profile", self.profile, "--remote-debugging-port=0",
             f"--width={self.width}", f"--height={self.height}", "about:blank"],
            stdout=self.log, stderr=self.log,
            env={**os.environ, "DISPLAY": display} if display else None,
        )
        address = self.wait_for_address()
        # Firefox refuses a connection that names an origin.
        self.socket = self.websocket.create_connection(address + "/session", suppress_origin=True)
        self.ids = itertools.count(1)
        self.events = []
        self.send("session.new", {"capabilities": {"alwaysMatch": {"acceptInsecureCerts": True}}})
        # The window Firefox opens with never gets the focus, so keys there act as
        # in a window in the background: Enter and Space press no button, Tab
        # selects no field's text. A window opened now has it.
        self.context = self.send("browsingContext.create", {"type": "window"})["context"]
        self.send("session.subscribe", {"events": ["log.entryAdded"]})
        if self.size:
            self.viewport(*self.size)
        else:  # no pixel ratio of its own: the zoom keys still change it
            self.send("browsingContext.setViewport",
                      {"context": self.context, "viewport": {"width": self.width, "height": self.height}})
        # The preload scripts of the start before, in this one too.
        for declaration in list(self.preloads):
            self.preload(declaration)

    def wait_for_address(self):
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            self.log.seek(0)
            for line in self.log:
                if "WebDriver BiDi listening on " in line:
                    return line.split("listening on ")[1].strip()
            time.sleep(0.1)
        raise TimeoutError("Firefox did not start its WebDriver BiDi")

    def send(self, method, parameters):
        number = next(self.ids)
        self.socket.send(json.dumps({"id": number, "method": method, "params": parameters}))
        while True:
            message = json.loads(self.socket.recv())
            if message.get("type") == "event":
                self.events.append(message)
            elif message.get("id") == number:
                if message["type"] == "error":
                    raise RuntimeError(f"{method}: {message['error']}: {message['message']}")
                return message["result"]

    @contextlib.contextmanager
    def without_webassembly(self):
        """Pages opened in the block run as in a browser without WebAssembly."""
        declaration = "() => { delete globalThis.WebAssembly; }"
        self.preload(declaration)
        try:
            yield
        finally:
            self.send("script.removePreloadScript", {"script": self.preloads.pop(declaration)})

    def preload(self, declaration):
        """Runs the function before each page's own scripts, from now on."""
        self.preloads[declaration] = self.send("script.addPreloadScript", {
            "functionDeclaration": declaration, "contexts": [self.context]})["script"]

    def set_locale(self, locale):
        if locale != self.locale:
            self.stop()
            self.launch(locale)

    def navigate(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        """As the toolbar's reload button."""
        self.send("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def run(self, body, *arguments):
        result = self.send("script.callFunction", {
            "functionDeclaration": "function () {" + body + "}",
            "arguments": [to_remote(a) for a in arguments],
            "target": {"context": self.context},
            "awaitPromise": True,
            "userActivation": True,
        })
        if result["type"] == "exception":
            return {"scriptError": result["exceptionDetails"]["text"]}
        return from_remote(result["result"])

    def perform(self, *sources):
        self.send("input.performActions", {"context": self.context, "actions": list(sources)})
        self.send("input.releaseActions", {"context": self.context})

    def keys(self, *keys):
        actions = []
        for key in keys:
            for character in key:
                actions += [{"type": "keyDown", "value": character}, {"type": "keyUp", "value": character}]
        self.perform({"type": "key", "id": "keyboard", "actions": actions})

    def chord(self, modifier, key):
        self.perform({"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]})

    def pointer(self, x, y, kind):
        self.perform({"type": "pointer", "id": kind, "parameters": {"pointerType": kind}, "actions": [
            {"type": "pointerMove", "x": round(x), "y": round(y), "origin": "viewport"},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]})

    def click_at(self, x, y):
        self.pointer(x, y, "mouse")

    def tap(self, control):
        x, y, width, height = self.box(control)
        self.pointer(x + width / 2, y + height / 2, "touch")

    def viewport(self, width, height, scale=1, mobile=False):
        self.size = (width, height, scale)
        self.send("browsingContext.setViewport", {
            "context": self.context, "viewport": {"width": width, "height": height},
            "devicePixelRatio": scale})

    def has_accessible(self, control, name, role):
        """Whether the accessibility tree finds the control by its name and role."""
        nodes = self.send("browsingContext.locateNodes", {
            "context": self.context,
            "locator": {"type": "accessibility", "value": {"name": name, "role": role}},
        })["nodes"]
        return control in [n.get("value", {}).get("attributes", {}).get("id") for n in nodes]

    def put_on_clipboard(self, text):
        return self.run("return navigator.clipboard.writeText(arguments[0]).then(() => 'ok')", text)

    def console_errors(self):
        errors = [e["params"]["text"] for e in self.events
                  if e["method"] == "log.entryAdded" and e["params"]["level"] == "error"]
        self.events.clear()
        return errors

    def png(self):
        shot = self.send("browsingContext.captureScreenshot", {"context": self.context})
        return base64.b64decode(shot["data"])

    def stop(self):
        with contextlib.suppress(Exception):
            self.send("browser.close", {})
        with contextlib.suppress(subprocess.TimeoutExpired):
            self.process.wait(timeout=10)
        self.process.kill()
        self.process.wait()
        self.log.close()

    def close(self):
        self.stop()
        shutil.rmtree(self.profile, ignore_errors=True)


def to_remote(value):
    """A script argument as WebDriver BiDi carries it (JSON's kinds only)."""
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [to_remote(v) for v in value]}
    return {"type": "object", "value": [[k, to_remote(v)] for k, v in value.items()]}


def from_remote(remote):
    kind, value = remote["type"], remote.get("value")
    if kind in ("undefined", "null"):
        return None
    if kind in ("array", "set"):
        return [from_remote(v) for v in value]
    if kind == "object":
        return {k: from_remote(v) for k, v in value}
    return value


ENGINES_BY_NAME = {"chromium": Chromium, "firefox": Firefox, "webkit": WebKit}
# The reader's settings each engine can be started with: "dark" (the dark colour
# scheme), "forced colors" (a contrast theme), "minimum font size" (in px),
# "text zoom only" (Firefox's zoom of the text alone).
READER_SETTINGS = {
    "chromium": {"dark", "forced colors", "minimum font size"},
    "firefox": {"dark", "forced colors", "minimum font size", "text zoom only"},
    "webkit": {"dark"},
}


def start(engine, **reader):
    """The engine, headless where it can be, with the reader's settings given
    (underscores for spaces: forced_colors=True)."""
    return ENGINES_BY_NAME[engine](reader=reader_settings(reader))


def reader_settings(arguments):
    return {name.replace("_", " "): value for name, value in arguments.items()}


def start_visible(engine, **reader):
    """The engine in a visible window on an X server of its own, with openbox, so
    that `press` gives it key presses from the X server, as a keyboard does: a
    driver's simulated Tab stays in the page, where a real one may leave it for
    the browser's toolbar. WebKit's window is always so."""
    if engine == "webkit":
        started = WebKit(reader=reader_settings(reader))
    else:
        stack = contextlib.ExitStack()
        display = stack.enter_context(XSession()).display
        started = ENGINES_BY_NAME[engine](display, reader=reader_settings(reader))
        started.display = display
        close = started.close

        def close_all():
            close()
            stack.close()

        started.close = close_all

    def press(*names):
        """xdotool's key names ("Tab", "shift+Tab", "Return"), pressed in turn on
        the focused window."""
        subprocess.run([find_program("XDOTOOL", "xdotool"), "key", "--delay", "60", *names],
                       env={**os.environ, "DISPLAY": started.display}, check=True)
        time.sleep(0.2)  # the last key's events reach the page

    started.press = press
    return started


class ReaderCase(unittest.TestCase):
    """Tests that share one engine, the program's, started with the reader's
    `setting` (as `start` takes it), in a visible window when `visible`; the
    class skips where the engine has no such setting."""

    setting = {}
    visible = False

    @classmethod
    def setUpClass(cls):
        missing = set(reader_settings(cls.setting)) - READER_SETTINGS[ENGINE]
        if missing:
            raise unittest.SkipTest(f"{ENGINE} has no setting for {', '.join(missing)}")
        cls.b = (start_visible if cls.visible else start)(ENGINE, **cls.setting)

    @classmethod
    def tearDownClass(cls):
        cls.b.close()


ENGINE = "chromium"  # the engine the program's tests run in


def engine_from_arguments():
    """The test programs take SITE_FOLDER [ENGINE]; ENGINE defaults to chromium."""
    global ENGINE
    arguments = sys.argv[1:]
    site = arguments.pop(0)
    if arguments and arguments[0] in ENGINES:
        ENGINE = arguments.pop(0)
    sys.argv[1:] = arguments
    return site, ENGINE


def module_browser(engine):
    """For a test module's setup: one browser for the module's tests, closed when
    they are done."""
    started = start(engine)
    unittest.addModuleCleanup(started.close)
    return started


class Summary(unittest.TextTestResult):
    """Closes with the plain "N passed, N failed" line."""

    def stopTestRun(self):
        super().stopTestRun()
        failed = len(self.failures) + len(self.errors)
        self.stream.writeln(f"{self.testsRun - failed} passed, {failed} failed")


def run_tests(label):
    """Runs the tests of the program started, says how long they took, and exits."""
    started = time.monotonic()
    program = unittest.main(
        testRunner=unittest.TextTestRunner(resultclass=Summary, verbosity=2), exit=False
    )
    print(f"{label}: {time.monotonic() - started:.1f} s")
    sys.exit(0 if program.result.wasSuccessful() else 1)

