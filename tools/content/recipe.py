"""Runs recipes, each in a process of its own, and notes what each one reads and writes."""

import importlib.util
import json
import multiprocessing
import os
import random
import sys
import traceback
from collections import namedtuple

TOOLS = os.path.dirname(os.path.abspath(__file__))

Result = namedtuple("Result", "files inputs error")


class Package:
    """What a recipe writes to. Paths are relative to the asset package; `source` is the content folder."""

    def __init__(self, source):
        self.source = source
        self.files = {}

    def write(self, path, data):
        """Adds a file, given as bytes or as text."""
        path = os.path.normpath(path)
        if os.path.isabs(path) or path.split(os.sep)[0] == os.pardir:
            raise ValueError(f"{path} lies outside the package")
        if path in self.files:
            raise ValueError(f"{path} is written twice")
        self.files[path] = data.encode("utf-8") if isinstance(data, str) else bytes(data)

    def write_json(self, path, value):
        """Adds a JSON file. Keys keep their order; there is no padding, since the game reads tables as it starts."""
        self.write(path, json.dumps(value, ensure_ascii=False, separators=(",", ":"), allow_nan=False) + "\n")


def run_all(source, names, bytecode_folder):
    """Runs the named recipes in parallel, and yields each name with its Result."""
    jobs = [(source, name, bytecode_folder) for name in names]
    workers = min(len(jobs), os.cpu_count() or 1)
    with multiprocessing.get_context("fork").Pool(workers, maxtasksperchild=1) as pool:
        yield from zip(names, pool.imap(_run, jobs))


def _run(job):
    source, name, bytecode_folder = job
    sys.path[:0] = [TOOLS, source]
    # Python's own cache would miss an edit made within the second, so it is pointed at a folder that stays empty.
    sys.pycache_prefix = bytecode_folder
    sys.dont_write_bytecode = True
    random.seed(name)
    read = _watch_reads()
    package = Package(source)
    try:
        _load(source, name).build(package)
    except (Exception, SystemExit) as error:
        return Result({}, [], _describe(error, source, name))
    ours = {path for path in read if (path + os.sep).startswith((source + os.sep, TOOLS + os.sep))}
    return Result(package.files, sorted(ours | {os.path.abspath(__file__)}), None)


def _load(source, name):
    """Imports a recipe by its path, since its name may also be that of a module that is already loaded."""
    module_name = name.removesuffix(".py").replace(os.sep, ".")
    spec = importlib.util.spec_from_file_location(module_name, os.path.join(source, name))
    module = importlib.util.module_from_spec(spec)
    sys.modules.setdefault(module_name, module)
    spec.loader.exec_module(module)
    return module


def _watch_reads():
    """Returns a set that collects every file opened, and every folder listed, from now on."""
    read = set()

    def on_event(event, arguments):
        if event not in ("open", "os.listdir", "os.scandir") or not isinstance(arguments[0], (str, os.PathLike)):
            return
        # The importer lists every folder that it searches, which would make each new file rebuild its neighbours.
        if event == "open" or "importlib" not in sys._getframe(1).f_code.co_filename:
            read.add(os.path.abspath(arguments[0]))

    sys.addaudithook(on_event)
    return read


def _describe(error, source, name):
    """Words a failure as a compiler would, at the innermost line of content, followed by the calls that led there."""
    frames = [frame for frame in traceback.extract_tb(error.__traceback__)
              if frame.filename.startswith((source, TOOLS)) and frame.filename != __file__]
    places = [(frame.filename, frame.lineno) for frame in frames if frame.filename.startswith(source + os.sep)]
    if isinstance(error, SyntaxError):
        places.append((error.filename, error.lineno))
    file, line = places[-1] if places else (os.path.join(source, name), 1)
    calls = "".join(traceback.format_list(frames))
    return f"{file}:{line}: error: {type(error).__name__}: {error}\n{calls}".rstrip()
