// Loads the test host activity through a class loader of its own, as an Android app's
// classes are: a thread attached from native code does not see them by name.
package org.stagekit.test;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

public final class HiddenLoader {
  private HiddenLoader() {}

  public static Class<?> load(String folder) throws Exception {
    URL[] where = {new File(folder).toURI().toURL()};
    URLClassLoader loader = new URLClassLoader(where, HiddenLoader.class.getClassLoader());
    return Class.forName("org.stagekit.cpp.AppActivity", true, loader);
  }
}
