#!/usr/bin/env python3
"""Turns the content folder into the asset package.

Plain files are copied. A Python file that defines build(package) is a recipe: it runs again only when it, or a module,
file or folder that it read, has changed. What was built from what is remembered in a file beside the package.
"""

import argparse
import json
import os
import re
import sys

RECIPE_MARK = re.compile(rb"^def build\(", re.MULTILINE)


def stamp(path):
    """Returns something that changes whenever the file, or the folder's list of names, does."""
    try:
        if os.path.isdir(path):
            return sorted(os.listdir(path))
        status = os.stat(path)
        return [status.st_mtime_ns, status.st_size]
    except OSError:
        return None


def list_sources(source):
    """Returns the relative paths of all source files, leaving out hidden files and notes for people."""
    found = []
    for folder, folders, names in os.walk(source):
        folders[:] = [name for name in folders if not name.startswith((".", "__"))]
        prefix = folder[len(source) + 1:]
        found += [os.path.join(prefix, name) for name in names if not name.startswith(".") and not name.endswith(".md")]
    return sorted(found)


def read_bytes(path):
    with open(path, "rb") as file:
        return file.read()


class Build:
    """One run over a source folder. A record lists the inputs and the outputs of one source file."""

    def __init__(self, source, out):
        self.source = os.path.abspath(source)
        self.out = os.path.abspath(out)
        self.state_path = self.out + ".state.json"
        self.previous = self._load_state()
        self.records = {}
        self.errors = []
        self._stamps = {}

    def run(self):
        """Brings the package up to date, and returns the error messages."""
        recipes = []
        for name in list_sources(self.source):
            path = os.path.join(self.source, name)
            if self._is_current(name):
                self.records[name] = self.previous[name]
            elif not name.endswith(".py"):
                self._store(name, {path: stamp(path)}, {name: read_bytes(path)})
            elif RECIPE_MARK.search(read_bytes(path)):
                recipes.append(name)
        if recipes:
            self._run_recipes(recipes)
        self._refuse_shared_outputs()
        self._remove_stale_outputs()
        if self.records != self.previous:
            os.makedirs(self.out, exist_ok=True)
            with open(self.state_path, "w", encoding="utf-8") as file:
                json.dump({"source": self.source, "records": self.records}, file)
        return self.errors

    def _load_state(self):
        try:
            state = json.loads(read_bytes(self.state_path))
        except (OSError, ValueError):
            return {}
        if state["source"] != self.source:
            return {name: {**record, "inputs": None} for name, record in state["records"].items()}
        return state["records"]

    def _stamp(self, path):
        if path not in self._stamps:
            self._stamps[path] = stamp(path)
        return self._stamps[path]

    def _is_current(self, name):
        record = self.previous.get(name)
        return (record is not None and record["inputs"] is not None
                and all(self._stamp(path) == known for path, known in record["inputs"].items())
                and all(os.path.exists(os.path.join(self.out, path)) for path in record["outputs"]))

    def _store(self, name, inputs, files):
        for path, data in files.items():
            target = os.path.join(self.out, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            with open(target, "wb") as file:
                file.write(data)
        self.records[name] = {"inputs": inputs, "outputs": sorted(files)}

    def _run_recipes(self, names):
        # Imported late, because a build with nothing to do should not pay for process pools.
        import recipe

        for name, result in recipe.run_all(self.source, names, self.out + ".bytecode"):
            if result.error:
                self.errors.append(result.error)
                # The last good outputs stay, and having no inputs makes the next build try again.
                self.records[name] = {"inputs": None, "outputs": self.previous.get(name, {}).get("outputs", [])}
            else:
                self._store(name, {path: self._stamp(path) for path in result.inputs}, result.files)

    def _refuse_shared_outputs(self):
        writers = {}
        for name in sorted(self.records):
            for path in self.records[name]["outputs"]:
                # Addresses ignore letter case, so paths that differ only in case collide too.
                first = writers.setdefault(path.lower(), name)
                if first != name:
                    self.errors.append(f"{os.path.join(self.source, name)}:1: error: {path} is also written by {first}")
                    for writer in (first, name):
                        self.records[writer] = {**self.records[writer], "inputs": None}

    def _remove_stale_outputs(self):
        def outputs(records):
            return {path for record in records.values() for path in record["outputs"]}

        for path in outputs(self.previous) - outputs(self.records):
            target = os.path.join(self.out, path)
            if os.path.exists(target):
                os.remove(target)


def main():
    parser = argparse.ArgumentParser(description="Turns the content folder into the asset package.")
    parser.add_argument("--source", required=True, help="the content folder")
    parser.add_argument("--out", required=True, help="the folder of the asset package")
    options = parser.parse_args()
    if not os.path.isdir(options.source):
        parser.error(f"{options.source} is not a folder")
    errors = Build(options.source, options.out).run()
    for error in errors:
        print(error, file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    # The order of a set of strings must not differ between two builds.
    if os.environ.get("PYTHONHASHSEED") != "0":
        os.execve(sys.executable, [sys.executable, "-S", *sys.argv], {**os.environ, "PYTHONHASHSEED": "0"})
    sys.dont_write_bytecode = True
    sys.exit(main())
